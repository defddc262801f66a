#pragma once
// Milena in the finale: while `MilenaMoveBool` she walks to `hedef` at `Speed` (her
// animator's "hiz" follows her pace); while `LookAtBool` she turns to the cut scene's
// point. The chapter sets and clears the two, and switches her off at the end.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class NavAgent;
class Transform;

class MilenaScript : public Behaviour {
public:
    NavAgent* agent = nullptr;
    Transform* hedef = nullptr;
    Transform* CutSceneTransform = nullptr;
    float mesafe = 0;
    float Speed = 1.0f;
    Animator* MilenaAnim = nullptr;
    glm::vec3 poz{0.0f};
    bool MilenaMoveBool = false;
    bool LookAtBool = false;

    void Update() override;
};

}  // namespace nl
