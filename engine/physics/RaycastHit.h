/*
 * Carries the nearest hit of a ray cast to its caller.
 */
#pragma once
#include <glm/glm.hpp>

namespace nl {

class Collider;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace nl
