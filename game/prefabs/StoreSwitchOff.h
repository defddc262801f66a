#pragma once
// Switches a list of stores off a fixed time after the scene starts. A chapter shell uses it
// where the player's or the chapter's own start routine will do this once they are in the
// scene.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class StoreSwitchOff : public Behaviour {
public:
    std::vector<Behaviour*> stores;
    double delay = 0.5;

    void Start() override;
    Routine SwitchOffIE();
};

}  // namespace nl
