#pragma once
// What the player did this frame, filled by the platform layer (or the headless driver)
// before the frame runs. Game code reads it; the UI system turns pointers into events.
#include <algorithm>
#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace nl {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    int id = 0;  // finger id; the mouse is pointer -1
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};  // screen pixels, origin top-left
};

// A finger on the screen now.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};  // screen pixels, origin top-left
};

enum class Key {
    W, A, S, D, Up, Down, Left, Right, LeftShift, LeftCtrl, E, Q, R, F, C, Space, Escape, Enter, Tab,
    F1, F2, F3, F5, F11, Num1, Num2, Num3,
    MouseLeft,  // the mouse's left button while the look holds the mouse (it fires then)
    Count
};

enum class GamepadButton { A, B, X, Y, Start, Back, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count };

enum class InputDevice { Touch, Mouse, Keyboard, Gamepad };

class Input {
public:
    // Pointer events of this frame, in order.
    std::vector<PointerEvent> pointerEvents;

    // Fingers down after this frame's events, in the order they touched; the mouse's last
    // position. Kept up to date from pointerEvents by TrackPointers (the engine calls it
    // at the start of every frame).
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    void TrackPointers() {
        HoldToRange();
        for (const PointerEvent& e : pointerEvents) {
            if (e.id < 0) {
                mousePosition = e.position;
                continue;
            }
            auto it = touches.begin();
            while (it != touches.end() && it->fingerId != e.id) ++it;
            if (e.phase == PointerPhase::Up) {
                if (it != touches.end()) touches.erase(it);
            } else if (it == touches.end()) {
                touches.push_back({e.id, e.position});
            } else {
                it->position = e.position;
            }
        }
    }

    bool GetKey(Key k) const { return keys_[size_t(k)]; }
    bool GetKeyDown(Key k) const { return keys_[size_t(k)] && !prevKeys_[size_t(k)]; }
    bool GetKeyUp(Key k) const { return !keys_[size_t(k)] && prevKeys_[size_t(k)]; }
    void SetKey(Key k, bool down) { keys_[size_t(k)] = down; }

    bool GetButton(GamepadButton b) const { return pad_[size_t(b)]; }
    bool GetButtonDown(GamepadButton b) const { return pad_[size_t(b)] && !prevPad_[size_t(b)]; }
    void SetButton(GamepadButton b, bool down) { pad_[size_t(b)] = down; }

    glm::vec2 leftStick{0.0f};   // x right, y forward, each -1..1
    glm::vec2 rightStick{0.0f};  // look, -1..1
    glm::vec2 mouseDelta{0.0f};  // pixels moved this frame while the mouse is captured
    bool mouseCaptured = false;
    bool gamepadConnected = false;

    // The device used last; touch widgets hide while a keyboard or gamepad is in use.
    InputDevice lastDevice = InputDevice::Touch;

    glm::vec2 screenSize{1280.0f, 720.0f};

    // Called by the engine once the frame has consumed the events.
    void EndFrame() {
        pointerEvents.clear();
        mouseDelta = glm::vec2(0.0f);
        prevKeys_ = keys_;
        prevPad_ = pad_;
    }

    // The farthest a pointer is taken to be from the screen (pixels), and a frame's mouse
    // movement at most: a platform or a driver may hand over any number.
    static constexpr float kPointerReach = 1e5f;

private:
    // What the platform handed over, within reach: a pointer at an infinite or NaN place
    // would turn into an infinite drag, and the look angles into NaN. A NaN becomes 0.
    static float Held(float v, float reach) { return v == v ? std::clamp(v, -reach, reach) : 0.0f; }
    static glm::vec2 Held(glm::vec2 v, float reach) { return {Held(v.x, reach), Held(v.y, reach)}; }
    void HoldToRange() {
        for (PointerEvent& e : pointerEvents) e.position = Held(e.position, kPointerReach);
        mouseDelta = Held(mouseDelta, kPointerReach);
        leftStick = Held(leftStick, 1.0f);
        rightStick = Held(rightStick, 1.0f);
    }

    std::array<bool, size_t(Key::Count)> keys_{}, prevKeys_{};
    std::array<bool, size_t(GamepadButton::Count)> pad_{}, prevPad_{};
};

}  // namespace nl
