#pragma once
// Turns what the devices did (keys, mouse, fingers, gamepad) into the engine's Input,
// without knowing SDL: the window layer translates its events into these calls, and
// tests drive them directly.
//
// Mouse look: the right mouse button captures the mouse (its motion then turns into
// input.mouseDelta, and it no longer presses UI elements; its left button is then the key
// MouseLeft, the trigger); the right button again,
// Escape, or the window losing focus releases it; while the look is not allowed (the game
// is paused, its menus want the pointer) the right button does nothing and a capture ends.
// The mouse is pointer -1 on the UI;
// fingers get small ids from 0 up, each kept while that finger is down.
// Sticks: W A S D and the arrow keys, or the gamepad's left stick, make leftStick
// (x right, y forward); the right stick makes rightStick (x right, y up).
// A key or button pressed and let go again between two frames still counts: the frame
// sees it down (a key-down), the next one sees it up.
// The device used last: a key, a gamepad button or stick, a press of the mouse's buttons or
// a finger; moving the mouse alone does not change it.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Input.h"

namespace nl {

enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

class InputMapper {
public:
    static constexpr float kStickDeadZone = 0.2f;

    void KeyChanged(Key key, bool down);
    // button: 1 left, 2 middle, 3 right. Positions in window pixels.
    void MouseButton(int button, bool down, glm::vec2 position);
    void MouseMoved(glm::vec2 position, glm::vec2 delta);
    void Finger(int64_t fingerId, PointerPhase phase, glm::vec2 position);
    // value -1..1 with y down as the device reports it.
    void PadAxisMoved(PadAxis axis, float value);
    void PadButtonChanged(GamepadButton button, bool down);
    void PadConnected(bool anyConnected);
    // The window lost focus: keys and buttons are let go and the mouse released.
    void FocusLost();
    void ReleaseMouse();
    // Whether the right button may capture the mouse for looking (set every frame).
    void SetLookAllowed(bool allowed);
    // The device the game starts with (a desktop without a touch screen starts with the mouse).
    void StartWith(InputDevice device) { lastDevice_ = device; }

    bool mouseCaptured() const { return captured_; }
    size_t fingersDown() const { return fingers_.size(); }

    // Moves this frame's state into the engine's input (pointer events appended in the
    // order they happened) and starts collecting the next frame.
    void Apply(Input& input);

private:
    void Pointer(int id, PointerPhase phase, glm::vec2 pos) { pending_.push_back({id, phase, pos}); }
    glm::vec2 KeyStick() const;
    static glm::vec2 DeadZone(glm::vec2 v);

    std::array<bool, size_t(Key::Count)> keys_{}, keysTapped_{};
    std::array<bool, size_t(GamepadButton::Count)> pad_{}, padTapped_{};
    std::array<float, size_t(PadAxis::Count)> axes_{};
    std::vector<PointerEvent> pending_;
    std::unordered_map<int64_t, int> fingers_;
    bool leftDown_ = false;
    bool captured_ = false;
    bool lookAllowed_ = true;
    bool padConnected_ = false;
    glm::vec2 mouseDelta_{0.0f};
    InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace nl
