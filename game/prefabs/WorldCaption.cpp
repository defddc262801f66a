/*
 * Turns a world point into a canvas position and keeps the outcome in the label's own enabled
 * flag. LateUpdate clears that flag, tests references, distance, facing, walls and projection in
 * turn, and sets it again only after placing the label. Visible just reads the flag back.
 */
#include "game/prefabs/WorldCaption.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace nl {

namespace {

const Canvas* CanvasOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace

bool WorldCaption::Visible() const { return label && label->enabled; }

void WorldCaption::LateUpdate() {
    if (!label) return;
    // Hidden first, so that every early return below leaves no stale caption on screen.
    label->enabled = false;
    if (!anchor || (shownWith && !shownWith->activeInHierarchy())) return;
    const Camera* cam = Camera::Rendering(scene());
    const Canvas* canvas = CanvasOf(label->gameObject);
    auto* rect = label->gameObject->GetComponent<RectTransform>();
    if (!cam || !canvas || !rect) return;
    const glm::vec3 point = anchor->position(), eye = cam->gameObject->transform.position();
    const glm::vec3 toEye = eye - point;
    const float distance = glm::length(toEye);
    if (distance > range || distance < 1e-3f || glm::dot(toEye, anchor->forward()) <= 0) return;
    // Walls between: the point itself sits on a wall, so only what lies nearer counts.
    RaycastHit hit;
    if (scene().System<PhysicsWorld>().Raycast(eye, point - eye, hit, distance - 0.15f)) return;
    const glm::vec2 screen = canvas->screenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    const glm::vec4 clip = cam->ProjectionMatrix(screen.x / screen.y) * cam->ViewMatrix() * glm::vec4(point, 1.0f);
    // At or behind the eye plane, dividing by w would fail or mirror the point into view.
    if (clip.w <= 0) return;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    if (glm::abs(ndc.x) > 1 || glm::abs(ndc.y) > 1) return;
    const glm::vec2 size = canvas->SizeFor(screen);
    rect->anchorMin = rect->anchorMax = glm::vec2(0);
    // NDC y grows upward but the offset runs down from the top-left: NDC (0, 0.5) on a 1920x1080
    // canvas gives (960, 270).
    rect->anchoredPosition = glm::vec2((ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y);
    label->enabled = true;
}

}  // namespace nl
