#include "game/player/JoyStick.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nl {

void JoyStick::TakeParts() {
    if (!jsContainer) jsContainer = gameObject->GetComponent<Image>();
    if (!joystick && !gameObject->transform.children().empty())
        joystick = gameObject->transform.children().front()->gameObject->GetComponent<Image>();
}

void JoyStick::Start() {
    TakeParts();
    InputDirection = glm::vec3(0.0f);
}

void JoyStick::Update() {
    if (touched_) return;
    // No finger on the stick: the keyboard or gamepad stick drives it.
    glm::vec2 stick = input().leftStick;
    // A panel over the stick (loading screen, game over) stops a finger; it stops the keys too.
    if (stick != glm::vec2(0.0f) && Covered()) stick = glm::vec2(0.0f);
    float len = glm::length(stick);
    if (len > 1.0f) stick /= len;
    if (glm::vec2(InputDirection) == stick) return;
    InputDirection = glm::vec3(stick, 0.0f);
    PlaceKnob();
}

bool JoyStick::Covered() const {
    auto* ui = scene().FindSystem<UISystem>();
    if (!ui) return false;
    // Whatever takes pointers on top of the stick's middle (its own picture may be hidden).
    GameObject* top = ui->HitTest(ui->ScreenCenterOf(*gameObject));
    for (GameObject* o = top; o; o = o->parent())
        if (o == gameObject) return false;
    return top != nullptr;
}

void JoyStick::OnPointerDown(int pointerId, glm::vec2 canvasPos) { OnDrag(pointerId, canvasPos, glm::vec2(0.0f)); }

void JoyStick::OnDrag(int, glm::vec2 canvasPos, glm::vec2) {
    TakeParts();
    auto* rt = jsContainer ? jsContainer->gameObject->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    touched_ = true;
    Rect r = rt->CanvasRect();
    glm::vec2 size = r.size();
    if (size.x <= 0 || size.y <= 0) return;
    // Local position from the background's centre; screen y grows downwards, the stick's
    // y is forward (up on the screen).
    glm::vec2 local = canvasPos - r.center();
    glm::vec2 dir(2.0f * local.x / size.x, -2.0f * local.y / size.y);
    float len = glm::length(dir);
    if (len > 1.0f) dir = len > 0.00001f ? dir / len : glm::vec2(0.0f);
    InputDirection = glm::vec3(dir, 0.0f);
    PlaceKnob();
}

void JoyStick::OnPointerUp(int, glm::vec2) {
    touched_ = false;
    InputDirection = glm::vec3(0.0f);
    PlaceKnob();
}

void JoyStick::OnDeactivated() {
    touched_ = false;
    InputDirection = glm::vec3(0.0f);
    PlaceKnob();
}

void JoyStick::PlaceKnob() {
    auto* bg = jsContainer ? jsContainer->gameObject->GetComponent<RectTransform>() : nullptr;
    auto* knob = joystick ? joystick->gameObject->GetComponent<RectTransform>() : nullptr;
    if (!bg || !knob) return;
    glm::vec2 size = bg->CanvasRect().size();
    knob->anchoredPosition = glm::vec2(InputDirection.x * size.x / 3.0f, -InputDirection.y * size.y / 3.0f);
}

}  // namespace nl
