/*
 * Builds the capsule from its scaled sizes; the larger of the two cross scales sets the radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderPlacement.h"

namespace nl {

Shape CapsuleCollider::ComputeShape() const {
    ColliderPlacement p = ColliderPlacement::Of(*gameObject, center);
    int d = std::clamp(direction, 0, 2);
    float across = std::max(p.scale[(d + 1) % 3], p.scale[(d + 2) % 3]);
    float r = std::fabs(radius) * across;
    float h = std::fabs(height) * p.scale[d];
    // Height 1 with radius 0.5 leaves no segment: a sphere.
    return Shape::Capsule(p.center, p.axes[d], std::max(0.0f, h * 0.5f - r), r);
}

}  // namespace nl
