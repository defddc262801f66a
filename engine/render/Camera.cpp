/*
 * Builds the view and projection matrices from a camera's transform and picks the camera that
 * renders a scene.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nl {

glm::mat4 Camera::ViewMatrix() const {
    // Rigid world matrix without scale: a scaled parent must not squash the view.
    const Transform& t = gameObject->transform;
    glm::mat4 world = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // The flip puts a point 5 units ahead at z = -5. It is a mirror, so it also reverses triangle
    // winding.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    float n = nearClipPlane > 0 ? nearClipPlane : 0.01f;
    // Bad planes are replaced, keeping 0 < n < f: near 5 with far 2 gives far 6.
    float f = farClipPlane > n ? farClipPlane : n + 1.0f;
    return glm::perspective(glm::radians(fieldOfView), aspect > 0 ? aspect : 1.0f, n, f);
}

Camera* Camera::Rendering(const Scene& scene) {
    Camera* best = nullptr;
    for (GameObject* o : scene.Objects()) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components()) {
            auto* cam = dynamic_cast<Camera*>(c.get());
            // With >= a later camera wins a tie.
            if (cam && cam->enabled && (!best || cam->depth >= best->depth)) best = cam;
        }
    }
    return best;
}

}  // namespace nl
