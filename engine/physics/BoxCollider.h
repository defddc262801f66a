#pragma once
// A box: walls, floors, props, doors and most trigger zones. Rotated and scaled with its
// object.
#include <glm/glm.hpp>

#include "engine/physics/PhysicsCollider.h"

namespace nl {

class BoxCollider : public PhysicsCollider {
public:
    glm::vec3 center{0.0f};  // in the object's local space
    glm::vec3 size{1.0f};    // full size in local space

    Shape ComputeShape() const override;
};

}  // namespace nl
