#pragma once
// Where an object's world matrix puts a collider: centre, unit axes and per-axis scale.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace nl {

struct ColliderPlacement {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 scale{1.0f};

    static ColliderPlacement Of(const GameObject& object, const glm::vec3& localCenter) {
        ColliderPlacement p;
        const Transform& t = object.transform;
        if (!t.parent() && t.localScale == glm::vec3(1.0f)) {
            // The common case: a root object without scale.
            p.axes = glm::mat3_cast(t.localRotation);
            p.center = t.localPosition + p.axes * localCenter;
            return p;
        }
        glm::mat4 m = t.WorldMatrix();
        p.center = glm::vec3(m * glm::vec4(localCenter, 1.0f));
        for (int i = 0; i < 3; ++i) {
            glm::vec3 c(m[i]);
            float len = glm::length(c);
            p.scale[i] = len;
            p.axes[i] = len > 1e-9f ? c / len : glm::vec3(i == 0, i == 1, i == 2);
        }
        return p;
    }
};

}  // namespace nl
