/*
 * Works out where UI elements lie. A canvas turns the screen size into a scale and a size in
 * reference units, and RectTransform::CanvasRect resolves anchors recursively from that rectangle
 * down to the element.
 */
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nl {

float Canvas::ScaleFor(glm::vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Averaging logarithms gives the geometric mean of both ratios: 2400x1080 against 1920x1080
    // gives sqrt(1.25 * 1), about 1.118.
    float lw = std::log2(screen.x / referenceResolution.x);
    float lh = std::log2(screen.y / referenceResolution.y);
    return std::exp2(0.5f * lw + 0.5f * lh);
}

glm::vec2 Canvas::screenSize() const { return gameObject->scene()->engine().input.screenSize; }

void Canvas::OnActivated() { gameObject->scene()->System<UISystem>(); }

Rect Canvas::rect() const { return Rect{glm::vec2(0.0f), SizeFor(screenSize())}; }

Rect RectTransform::CanvasRect() const {
    Rect parentRect;
    GameObject* p = gameObject->parent();
    // A canvas fills its own rectangle whatever its anchors say, which ends the recursion.
    if (auto* c = gameObject->GetComponent<Canvas>()) return c->rect();
    if (p) {
        if (auto* prt = p->GetComponent<RectTransform>())
            parentRect = prt->CanvasRect();
        else if (auto* pc = p->GetComponent<Canvas>())
            parentRect = pc->rect();
    }
    glm::vec2 psize = parentRect.size();
    glm::vec2 aMin = parentRect.min + anchorMin * psize;
    glm::vec2 aMax = parentRect.min + anchorMax * psize;
    glm::vec2 size = (aMax - aMin) + sizeDelta;
    // In a 1920x1080 parent, Place(1, 0, -100, 50, 80, 80) puts the pivot at (1820, 50), so the
    // rectangle runs from (1780, 10) to (1860, 90).
    glm::vec2 pivotPos = aMin + (aMax - aMin) * pivot + anchoredPosition;
    Rect r;
    r.min = pivotPos - size * pivot;
    r.max = r.min + size;
    return r;
}

bool Button::Click() {
    if (!interactable || !gameObject->activeInHierarchy() || !onClick) return false;
    onClick();
    return true;
}

}  // namespace nl
