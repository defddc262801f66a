#pragma once
// What a weapon spawns where its shot lands (blood, grit): a builder that makes the effect
// object at a point, turned to a rotation. The effect removes itself (Destroy).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace nl {

class GameObject;
class Scene;

struct EffectTemplate {
    GameObject* (*spawn)(Scene&, glm::vec3, glm::quat) = nullptr;
    explicit operator bool() const { return spawn != nullptr; }
    GameObject* Spawn(Scene& s, glm::vec3 at, glm::quat rot) const { return spawn ? spawn(s, at, rot) : nullptr; }
};

}  // namespace nl
