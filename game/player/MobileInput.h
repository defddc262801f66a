#pragma once
// The bridge from the two touch widgets to the body: every physics step the joystick's
// direction becomes CharacterControl's RunAxis; every frame the look area's distance of
// that frame becomes its LookAxis, which the body applies once.
//
// The look distance is handed over per frame rather than per physics step: a distance
// copied at a step would be applied in every frame until the next step (twice in some
// frames at 60 per second, and endlessly while the game is paused, when no step runs)
// and the frames between steps would be lost, so the turn would depend on the frame rate.
//
// It also silences the body's footsteps when the body is switched off, since a switched-off
// body gets no frames of its own to notice that it stopped.
#include "engine/core/Behaviour.h"

namespace nl {

class FixedTouchField2;
class JoyStick;

class MobileInput : public Behaviour {
public:
    JoyStick* joyStick = nullptr;
    FixedTouchField2* TouchField = nullptr;

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool bodyWasOn_ = true;
};

}  // namespace nl
