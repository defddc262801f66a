#pragma once
// Position, rotation and scale relative to a parent; world values are derived on demand.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nl {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject(owner) {}

    GameObject* const gameObject;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Keeps the local values (the object moves with its new parent).
    void SetParent(Transform* newParent);
    // Moves this to the end of its parent's children (drawn after, and so over, the others).
    void SetAsLastSibling();

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 position() const;
    // A point from this transform's local space to world space, and back.
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::quat rotation() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    // Euler angles in degrees, applied Y (yaw), then X (pitch), then Z (roll).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const;  // +Z
    glm::vec3 right() const;    // +X
    glm::vec3 up() const;       // +Y

private:
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

glm::quat EulerDegrees(const glm::vec3& degrees);

}  // namespace nl
