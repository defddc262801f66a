#pragma once
// Pictures the UI renderer draws from a few shapes when an image names them as its sprite:
// the achievements' medallions, the collectible pages' photographs, the carried items and
// the menu's web links. Each is a list of rectangles, rounded rectangles, discs, rings and
// triangles in a unit square (y down), drawn in order and tinted by the image's colour.
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace nl {

struct IconShape {
    enum Kind : unsigned char { Rect, Rounded, Disc, Ring, Triangle } kind = Rect;
    glm::vec2 min{0.0f}, max{1.0f};  // in the unit square
    glm::vec4 color{1.0f};
    // Rounded: corner radius as a fraction of the shorter half side; Triangle: where its point
    // is (0 right, 1 down, 2 left, 3 up), its base the opposite side of the rectangle.
    float corner = 0.0f;
};

// The shapes of the named picture; empty when no picture has that name.
std::span<const IconShape> UiIconShapes(std::string_view name);

}  // namespace nl
