#pragma once
// The look area: while a finger (or the mouse) holds it, TouchDist is how far that pointer
// moved since the previous frame, in screen pixels with y pointing up the screen.
//
// A captured mouse and a gamepad's right stick add to the same distance, so desktop and
// gamepad look go through the path the finger uses.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace nl {

class FixedTouchField2 : public Behaviour, public PointerHandler {
public:
    glm::vec2 TouchDist{0.0f};
    glm::vec2 PointerOld{0.0f};
    int PointerId = 0;
    bool Pressed = false;

    // Screen pixels per second of look that a fully pushed right stick gives.
    float stickPixelsPerSecond = 600.0f;
    // A point of the area (0..1 of its rectangle, y down) that no button covers: when a
    // panel lies over it, the mouse and stick stop turning, as a finger would be stopped.
    glm::vec2 freePoint{0.5f, 0.1f};

    void Update() override;

    void OnPointerDown(int pointerId, glm::vec2 canvasPos) override;
    void OnPointerUp(int pointerId, glm::vec2 canvasPos) override;
    void OnDeactivated() override { Pressed = false; TouchDist = glm::vec2(0.0f); }

private:
    // Where the pressing pointer is now; false when its finger is no longer down.
    bool PointerPosition(glm::vec2* out) const;
    bool Covered() const;
};

}  // namespace nl
