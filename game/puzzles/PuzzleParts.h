#pragma once
// The small pieces the puzzle models are made of: a shape under a parent, a glowing
// material, a seven-segment figure (the digits printed on keys and wheels).
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace nl {

class GameObject;
class Material;
class Scene;
class TimeBlinking;

struct PuzzleParts {
    using Mat = std::shared_ptr<Material>;

    static Mat Glow(glm::vec3 color, float strength = 1.0f);
    static GameObject* Piece(Scene& s, GameObject* parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                             const Mat& m, PrimitiveType type = PrimitiveType::Box);
    // A trigger zone named "Zone<tag>".
    static GameObject* Zone(Scene& s, GameObject* parent, const char* tag, glm::vec3 at, glm::vec3 size);
    // The digit in segments `height` tall, in the parent's x-y plane at depth z (facing -z).
    static void Figure(Scene& s, GameObject* parent, int digit, float z, float height, const Mat& ink);
    // A brass padlock "PadlockGO" under `parent`, its face towards -z: body, shackle and
    // four wheels "Ruller1".."Ruller4" turning about x, each with the ten digits round its
    // rim and a PadLockEmissionColor; the wheels are appended to `wheels`.
    static GameObject* WheelPadlock(Scene& s, GameObject* parent, TimeBlinking* tb, std::vector<GameObject*>& wheels);
};

}  // namespace nl
