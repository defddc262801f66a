#pragma once
// Axis-aligned bounding box in world space, the currency of the broad phase.
#include <glm/glm.hpp>

namespace nl {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    Aabb Expanded(float d) const { return {min - glm::vec3(d), max + glm::vec3(d)}; }
    Aabb Union(const Aabb& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
    // The box swept along a displacement.
    Aabb Swept(const glm::vec3& d) const { return {glm::min(min, min + d), glm::max(max, max + d)}; }
};

}  // namespace nl
