/*
 * Collects device events between frames and hands them over once a frame in Apply. Held keys and
 * buttons stay set until they are let go, while taps, mouse motion and pointer events last only
 * until the next Apply. Capturing the mouse or losing focus can cut a press short, so both queue
 * an Up for a pointer that is still down; otherwise whoever reads the events would be left with an
 * open Down.
 */
#include "engine/platform/InputMapper.h"

#include <algorithm>

namespace nl {

void InputMapper::KeyChanged(Key key, bool down) {
    if (key >= Key::Count) return;
    keys_[size_t(key)] = down;
    if (down) keysTapped_[size_t(key)] = true;
    if (down) lastDevice_ = InputDevice::Keyboard;
    if (down && key == Key::Escape) ReleaseMouse();
}

void InputMapper::MouseButton(int button, bool down, glm::vec2 pos) {
    if (button == 3) {
        if (down && !captured_ && !lookAllowed_) return;
        if (down) {
            if (captured_) {
                ReleaseMouse();
            } else {
                // A press in progress ends before the mouse turns into a look stick.
                if (leftDown_) Pointer(-1, PointerPhase::Up, pos);
                leftDown_ = false;
                captured_ = true;
            }
        }
        return;
    }
    if (button == 1 && captured_) {
        // Looking with the mouse: the left button is the trigger finger.
        keys_[size_t(Key::MouseLeft)] = down;
        if (down) keysTapped_[size_t(Key::MouseLeft)] = true;
        return;
    }
    if (button != 1) return;
    if (down) lastDevice_ = InputDevice::Mouse;
    // leftDown_ pairs the events: a second press, or a release whose press was already ended by a
    // capture, adds nothing.
    if (down && !leftDown_) {
        leftDown_ = true;
        Pointer(-1, PointerPhase::Down, pos);
    } else if (!down && leftDown_) {
        leftDown_ = false;
        Pointer(-1, PointerPhase::Up, pos);
    }
}

void InputMapper::MouseMoved(glm::vec2 pos, glm::vec2 delta) {
    if (captured_) {
        mouseDelta_ += delta;
        return;
    }
    if (leftDown_) Pointer(-1, PointerPhase::Move, pos);
}

void InputMapper::Finger(int64_t fingerId, PointerPhase phase, glm::vec2 pos) {
    lastDevice_ = InputDevice::Touch;
    auto it = fingers_.find(fingerId);
    // A finger first heard of by a Move is given a Down before that Move; a repeated Down for a
    // known finger adds no event.
    if (phase == PointerPhase::Down || it == fingers_.end()) {
        if (phase == PointerPhase::Up && it == fingers_.end()) return;  // never saw it go down
        if (it == fingers_.end()) {
            // The smallest id no finger holds.
            int id = 0;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; })) ++id;
            it = fingers_.emplace(fingerId, id).first;
            Pointer(id, PointerPhase::Down, pos);
        }
        if (phase == PointerPhase::Down) return;
    }
    Pointer(it->second, phase, pos);
    if (phase == PointerPhase::Up) fingers_.erase(it);
}

void InputMapper::PadAxisMoved(PadAxis axis, float value) {
    if (axis >= PadAxis::Count) return;
    axes_[size_t(axis)] = std::clamp(value, -1.0f, 1.0f);
    // The small drift of a resting stick must not make the gamepad the device used last.
    if (std::abs(value) > kStickDeadZone) lastDevice_ = InputDevice::Gamepad;
}

void InputMapper::PadButtonChanged(GamepadButton button, bool down) {
    if (button >= GamepadButton::Count) return;
    pad_[size_t(button)] = down;
    if (down) padTapped_[size_t(button)] = true;
    if (down) lastDevice_ = InputDevice::Gamepad;
}

void InputMapper::PadConnected(bool any) {
    padConnected_ = any;
    if (!any) {
        pad_.fill(false);
        axes_.fill(0.0f);
    }
}

void InputMapper::SetLookAllowed(bool allowed) {
    lookAllowed_ = allowed;
    if (!allowed && captured_) ReleaseMouse();
}

void InputMapper::ReleaseMouse() {
    captured_ = false;
    keys_[size_t(Key::MouseLeft)] = false;
    // Drops a trigger tap not yet applied as well, or it would still show as down in the next
    // frame.
    keysTapped_[size_t(Key::MouseLeft)] = false;
}

void InputMapper::FocusLost() {
    keys_.fill(false);
    pad_.fill(false);
    keysTapped_.fill(false);
    padTapped_.fill(false);
    // No position comes with a lost focus, so the Ups carry (-1, -1).
    if (leftDown_) Pointer(-1, PointerPhase::Up, glm::vec2(-1.0f));
    leftDown_ = false;
    for (auto& [sys, id] : fingers_) Pointer(id, PointerPhase::Up, glm::vec2(-1.0f));
    fingers_.clear();
    ReleaseMouse();
}

glm::vec2 InputMapper::KeyStick() const {
    auto k = [&](Key a) { return keys_[size_t(a)] ? 1.0f : 0.0f; };
    // D and Right together count once, and opposite keys cancel out.
    glm::vec2 v(std::min(1.0f, k(Key::D) + k(Key::Right)) - std::min(1.0f, k(Key::A) + k(Key::Left)),
                std::min(1.0f, k(Key::W) + k(Key::Up)) - std::min(1.0f, k(Key::S) + k(Key::Down)));
    float len = glm::length(v);
    // W and D give (1, 1), scaled to about (0.71, 0.71), so a diagonal is no stronger than a
    // straight push.
    return len > 1.0f ? v / len : v;
}

glm::vec2 InputMapper::DeadZone(glm::vec2 v) {
    // Radial dead zone, rescaled so the stick still reaches 1 at its rim.
    float len = glm::length(v);
    // Also keeps a zero length out of the division below.
    if (len <= kStickDeadZone) return glm::vec2(0.0f);
    // With a dead zone of 0.2, length 0.6 becomes 0.4 / 0.8 = 0.5; a corner push of length 1.41 is
    // capped at 1.
    float scaled = std::min(1.0f, (len - kStickDeadZone) / (1.0f - kStickDeadZone));
    return v / len * scaled;
}

void InputMapper::Apply(Input& input) {
    // A press let go before this frame shows as down for this one frame.
    for (size_t i = 0; i < keys_.size(); ++i) input.SetKey(Key(i), keys_[i] || keysTapped_[i]);
    for (size_t i = 0; i < pad_.size(); ++i) input.SetButton(GamepadButton(i), pad_[i] || padTapped_[i]);
    keysTapped_.fill(false);
    padTapped_.fill(false);
    glm::vec2 keys = KeyStick();
    // The device reports y pointing down, so it is negated to make up positive.
    glm::vec2 padLeft = DeadZone({axes_[size_t(PadAxis::LeftX)], -axes_[size_t(PadAxis::LeftY)]});
    // Keys win over the pad; the two are not added.
    input.leftStick = glm::length(keys) > 0.0f ? keys : padLeft;
    input.rightStick = DeadZone({axes_[size_t(PadAxis::RightX)], -axes_[size_t(PadAxis::RightY)]});
    // Motion is added to what input already holds, while the sticks above are overwritten.
    input.mouseDelta += mouseDelta_;
    input.mouseCaptured = captured_;
    input.gamepadConnected = padConnected_;
    input.lastDevice = lastDevice_;
    input.pointerEvents.insert(input.pointerEvents.end(), pending_.begin(), pending_.end());
    pending_.clear();
    mouseDelta_ = glm::vec2(0.0f);
}

}  // namespace nl
