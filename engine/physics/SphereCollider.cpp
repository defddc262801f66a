/*
 * Builds the sphere's world shape; radius -0.5 under placement scale (1, 3, 2) gives 1.5, the sign
 * being dropped.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderPlacement.h"

namespace nl {

Shape SphereCollider::ComputeShape() const {
    ColliderPlacement p = ColliderPlacement::Of(*gameObject, center);
    return Shape::Sphere(p.center, std::fabs(radius) * std::max({p.scale.x, p.scale.y, p.scale.z}));
}

}  // namespace nl
