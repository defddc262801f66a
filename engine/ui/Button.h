#pragma once
// A pressable UI element. A click (press and release over it) calls onClick when the
// button is shown and interactable. Handlers are bound to a behaviour's member function;
// a disabled behaviour still receives them.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace nl {

class Image;

class Button : public Component {
public:
    bool interactable = true;
    Image* targetGraphic = nullptr;
    std::function<void()> onClick;
    std::string handlerName;  // for the debug view and the driver's messages

    template <class B>
    void Bind(B* behaviour, void (B::*handler)(), std::string name = {}) {
        onClick = [behaviour, handler] { (behaviour->*handler)(); };
        handlerName = std::move(name);
    }

    // Visual state for the renderer.
    bool pressed = false;
    // For a row of choices where the chosen one is made non-interactable (difficulty,
    // graphics level): non-interactable then looks chosen (highlighted), not unavailable.
    bool selectedLook = false;
    glm::vec4 selectedColor{1.9f, 0.55f, 0.5f, 1.0f};
    glm::vec4 normalColor{1.0f}, pressedColor{0.7f, 0.7f, 0.7f, 1.0f}, disabledColor{0.45f, 0.45f, 0.45f, 0.6f};

    // Calls the handler if the button may be pressed; returns whether it ran.
    bool Click();
};

// Behaviours that take raw pointer events on their element (joystick, look area).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(int pointerId, glm::vec2 canvasPos) {}
    virtual void OnDrag(int pointerId, glm::vec2 canvasPos, glm::vec2 canvasDelta) {}
    virtual void OnPointerUp(int pointerId, glm::vec2 canvasPos) {}
};

}  // namespace nl
