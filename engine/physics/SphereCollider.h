#pragma once
// A sphere; its radius grows with the largest scale of its object.
#include <glm/glm.hpp>

#include "engine/physics/PhysicsCollider.h"

namespace nl {

class SphereCollider : public PhysicsCollider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    Shape ComputeShape() const override;
};

}  // namespace nl
