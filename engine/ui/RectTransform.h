#pragma once
// Screen layout of a UI element: anchors into the parent rectangle (0..1), a pivot, an
// offset and a size, all in canvas units (the canvas's reference resolution).
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace nl {

struct Rect {
    glm::vec2 min{0.0f}, max{0.0f};  // canvas units, origin top-left, y down
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};  // pivot offset from the anchor point, y down
    glm::vec2 sizeDelta{100.0f};       // size beyond the anchors' span

    // Rectangle in canvas units; walks up to the canvas.
    Rect CanvasRect() const;

    // Common layouts.
    void Stretch(float inset = 0) {
        anchorMin = glm::vec2(0);
        anchorMax = glm::vec2(1);
        sizeDelta = glm::vec2(-2 * inset);
        anchoredPosition = glm::vec2(0);
    }
    // Anchored at (ax, ay) of the parent (0..1, y down), offset (x, y), size (w, h).
    void Place(float ax, float ay, float x, float y, float w, float h) {
        anchorMin = anchorMax = glm::vec2(ax, ay);
        pivot = glm::vec2(0.5f);
        anchoredPosition = glm::vec2(x, y);
        sizeDelta = glm::vec2(w, h);
    }
};

}  // namespace nl
