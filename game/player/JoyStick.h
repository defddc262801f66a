#pragma once
// The on-screen movement stick: a background with a knob as its first child. Pressing or
// dragging on it gives a direction (x sideways, y forward) of length at most 1, reached at
// half the background's width or height from its centre; releasing gives zero.
//
// The keyboard's WASD/arrows and a gamepad's left stick arrive in the engine input as
// leftStick; while no finger is on the stick they drive InputDirection (and the knob), so
// every device reaches the player through the same value.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace nl {

class Image;

class JoyStick : public Behaviour, public PointerHandler {
public:
    Image* jsContainer = nullptr;  // the background, taken from this object at start
    Image* joystick = nullptr;     // the knob, taken from the first child at start
    glm::vec3 InputDirection{0.0f};

    void Start() override;
    void Update() override;

    void OnPointerDown(int pointerId, glm::vec2 canvasPos) override;
    void OnDrag(int pointerId, glm::vec2 canvasPos, glm::vec2 canvasDelta) override;
    void OnPointerUp(int pointerId, glm::vec2 canvasPos) override;
    // Hidden (a cut scene hides the controls): the stick lets go.
    void OnDeactivated() override;

    bool touched() const { return touched_; }

private:
    void TakeParts();
    void PlaceKnob();
    bool Covered() const;
    bool touched_ = false;
};

}  // namespace nl
