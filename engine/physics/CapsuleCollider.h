#pragma once
// A capsule along one local axis (0 = x, 1 = y, 2 = z); height is the full length, end
// caps included.
#include <glm/glm.hpp>

#include "engine/physics/PhysicsCollider.h"

namespace nl {

class CapsuleCollider : public PhysicsCollider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Shape ComputeShape() const override;
};

}  // namespace nl
