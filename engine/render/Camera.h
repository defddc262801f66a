#pragma once
// A view into the scene from its object's transform, looking along +z. A scene may hold
// several cameras; the enabled one on an active object with the highest depth renders
// (on a tie, the one created last). Screen effects on the same object apply to its view.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace nl {

class Scene;

class Camera : public Component {
public:
    bool enabled = true;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 100.0f;
    float depth = 0.0f;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};  // replaced by the fog colour when fog is on

    // World to view space. View space is right-handed for OpenGL: the object's +x stays
    // right, +y up, and its forward (+z) becomes -z.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // The camera that renders the scene, or null.
    static Camera* Rendering(const Scene& scene);
};

}  // namespace nl
