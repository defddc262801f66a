#include "game/combat/MilenaScript.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"

namespace nl {

void MilenaScript::Update() {
    Transform& me = gameObject->transform;
    if (MilenaMoveBool && agent && hedef) {
        agent->SetDestination(hedef->position());
        agent->speed = Speed;
        if (MilenaAnim) MilenaAnim->SetFloat("hiz", glm::length(agent->velocity()));
    }
    if (LookAtBool) {
        glm::vec3 d = poz - me.position();
        if (d.x * d.x + d.z * d.z > 1e-6f) me.SetLocalEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
        if (CutSceneTransform) poz = {CutSceneTransform->position().x, me.position().y, CutSceneTransform->position().z};
    }
}

}  // namespace nl
