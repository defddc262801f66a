#pragma once
// The root of a UI tree. Elements are laid out in reference units (a landscape phone
// screen, 1920x1080) and scaled to the screen: the scale blends matching width and height.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace nl {

struct Rect;

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    int sortOrder = 0;  // higher draws on top and takes pointers first

    // Canvas size in reference units for the given screen, and the factor to pixels.
    float ScaleFor(glm::vec2 screen) const;
    glm::vec2 SizeFor(glm::vec2 screen) const { return screen / ScaleFor(screen); }

    // Current screen size (from the engine's input).
    glm::vec2 screenSize() const;
    Rect rect() const;

    // A canvas brings the scene's UI event system into being.
    void OnActivated() override;
};

}  // namespace nl
