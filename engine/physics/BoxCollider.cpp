/*
 * Builds the box shape from the scaled size, halved and made positive per axis.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderPlacement.h"

namespace nl {

Shape BoxCollider::ComputeShape() const {
    ColliderPlacement p = ColliderPlacement::Of(*gameObject, center);
    return Shape::Box(p.center, glm::abs(size * p.scale) * 0.5f, p.axes);
}

}  // namespace nl
