#pragma once
// The counter of a tape in a viewfinder: hours, minutes and seconds from where the tape
// was when the footage begins, running on with the game's time while it is shown (a
// paused game stops it), then the tape speed ("00:13:07  SP", "00:13:08  SP", ...).
#include <string>

#include "engine/core/Behaviour.h"

namespace nl {

class Text;

class TapeCounter : public Behaviour {
public:
    Text* label = nullptr;
    double startSeconds = 13 * 60 + 7;

    void Update() override;

    // The counter's text after `elapsed` seconds of footage.
    static std::string Format(double seconds);

private:
    double elapsed_ = 0;
};

}  // namespace nl
