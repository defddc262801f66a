#include "game/player/FixedTouchField2.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nl {

bool FixedTouchField2::PointerPosition(glm::vec2* out) const {
    const Input& in = input();
    if (PointerId < 0) {
        *out = in.mousePosition;
        return true;
    }
    // The finger is found by its id, not by its place in the touch list: when another
    // finger (the one on the joystick) lifts, the list shifts, and taking a place would
    // read the wrong finger or the mouse and jerk the view.
    for (const Touch& t : in.touches)
        if (t.fingerId == PointerId) {
            *out = t.position;
            return true;
        }
    return false;
}

void FixedTouchField2::OnPointerDown(int pointerId, glm::vec2) {
    Pressed = true;
    PointerId = pointerId;
    glm::vec2 p;
    if (PointerPosition(&p)) PointerOld = p;
}

void FixedTouchField2::OnPointerUp(int, glm::vec2) { Pressed = false; }

void FixedTouchField2::Update() {
    TouchDist = glm::vec2(0.0f);
    glm::vec2 p;
    if (Pressed && PointerPosition(&p)) {
        // Screen y grows downwards; a drag up the screen is a positive distance.
        TouchDist = glm::vec2(p.x - PointerOld.x, PointerOld.y - p.y);
        PointerOld = p;
    }
    const Input& in = input();
    glm::vec2 device = glm::vec2(in.mouseDelta.x, -in.mouseDelta.y) +
                       in.rightStick * stickPixelsPerSecond * float(time().unscaledDeltaTime);
    if (device != glm::vec2(0.0f) && !Covered()) TouchDist += device;
}

bool FixedTouchField2::Covered() const {
    auto* ui = scene().FindSystem<UISystem>();
    auto* rt = gameObject->GetComponent<RectTransform>();
    if (!ui || !rt) return false;
    Rect r = rt->CanvasRect();
    glm::vec2 p = (r.min + r.size() * freePoint) * ui->ScaleOf(*gameObject);
    GameObject* top = ui->HitTest(p);
    for (GameObject* o = top; o; o = o->parent())
        if (o == gameObject) return false;
    return top != nullptr;
}

}  // namespace nl
