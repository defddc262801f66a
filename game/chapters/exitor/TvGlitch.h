#pragma once
// The footage's video glitches: the bands of the overlay jump to new heights and flicker
// now and then, as a worn tape does, in game time (rarer and slower for a player who
// reduced flashing).
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class TvGlitch : public Behaviour {
public:
    std::vector<GameObject*> bands;  // thin full-width strips of the overlay
    float height = 1080.0f;          // the overlay's height in its units

    void Update() override;

private:
    unsigned seed_ = 12345u;
    double next_ = 0.0;
    unsigned Next();
};

}  // namespace nl
