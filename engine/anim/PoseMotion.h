#pragma once
// How an authored piece moves between its rest pose (amount 0) and its full pose
// (amount 1): turned about an axis through a pivot and slid by an offset, both in the
// piece's own frame at rest. A door swings about its hinge, a drawer slides out along its
// forward, a key turns about its own axis, a lever tilts about its base.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nl {

class Transform;

struct PoseMotion {
    glm::vec3 pivot{0.0f};         // the point turned about, from the piece's origin
    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float degrees = 0.0f;          // the turn at full pose
    glm::vec3 offset{0.0f};        // the slide at full pose

    static PoseMotion Swing(const glm::vec3& hinge, float degrees, const glm::vec3& axis = {0, 1, 0}) {
        return {hinge, axis, degrees, glm::vec3(0.0f)};
    }
    static PoseMotion Turn(float degrees, const glm::vec3& axis) { return {glm::vec3(0.0f), axis, degrees, glm::vec3(0.0f)}; }
    static PoseMotion Slide(const glm::vec3& offset) { return {glm::vec3(0.0f), {0, 1, 0}, 0.0f, offset}; }

    // Sets the transform's local pose at `amount` of the way from the rest pose.
    void Apply(Transform& t, const glm::vec3& restPosition, const glm::quat& restRotation, float amount) const;
};

}  // namespace nl
