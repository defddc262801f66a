/*
 * Keeps a tree of transforms whose nodes store values relative to their parent, and works out
 * world values by walking the parent links on every call. Nothing is cached, so a change to a
 * parent shows at once in what its descendants report. The world setters convert their argument
 * into the parent's space and write the local fields.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace nl {

glm::quat EulerDegrees(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

void Transform::SetParent(Transform* newParent) {
    if (newParent == parent_ || newParent == this) return;
    // The walk starts at newParent itself and climbs to the root, before either side's links have
    // been touched.
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    if (parent_) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    c.push_back(this);
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // Each level is translate * rotate * scale: applying them in turn equals the world
    // matrix, without building any matrix.
    glm::vec3 p = local;
    for (const Transform* t = this; t; t = t->parent_) p = t->localPosition + t->localRotation * (t->localScale * p);
    return p;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    glm::vec3 q = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order: offset, rotation, then scale. With localPosition (1,
    // 0, 0), scale 2 and no rotation, x = 5 becomes (5 - 1) / 2 = 2. The conjugate equals the
    // inverse for a unit quaternion.
    q = glm::conjugate(localRotation) * (q - localPosition);
    if (localScale.x == 0 || localScale.y == 0 || localScale.z == 0) return q;  // flattened: no inverse
    return q / localScale;
}

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::localEulerAngles() const {
    // Inverse of EulerDegrees (Y, then X, then Z).
    glm::mat3 m = glm::mat3_cast(localRotation);
    // The third column is (sin y cos x, -sin x, cos y cos x). The clamp stops rounding past 1 from
    // making asin return NaN. Pitch comes back within -90 to 90, so a pitch of 120 reads as 60
    // with yaw and roll turned by 180.
    float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y = std::atan2(m[2][0], m[2][2]);
    float z = std::atan2(m[0][1], m[1][1]);
    return glm::degrees(glm::vec3(x, y, z));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = EulerDegrees(degrees); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

}  // namespace nl
