#include "engine/anim/PoseMotion.h"

#include "engine/core/Transform.h"

namespace nl {

void PoseMotion::Apply(Transform& t, const glm::vec3& restPosition, const glm::quat& restRotation, float amount) const {
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    if (degrees != 0.0f && glm::length(axis) > 0.0f) turn = glm::angleAxis(glm::radians(degrees * amount), glm::normalize(axis));
    // The pivot stays where it is: the origin goes round it, then the slide is added.
    t.localPosition = restPosition + restRotation * (pivot - turn * pivot + offset * amount);
    t.localRotation = restRotation * turn;
}

}  // namespace nl
