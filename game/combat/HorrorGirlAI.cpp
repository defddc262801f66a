/*
 * Without a target or an agent the whole update is skipped, so the distance and "hiz" keep their
 * last values. Speed is copied each frame, so changes to it take effect at once.
 */
#include "game/combat/HorrorGirlAI.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"

namespace nl {

void HorrorGirlAI::Update() {
    if (!hedef || !agent) return;
    mesafe = glm::distance(gameObject->transform.position(), hedef->position());
    agent->SetDestination(hedef->position());
    agent->speed = Speed;
    if (anim) anim->SetFloat("hiz", glm::length(agent->velocity()));
}

}  // namespace nl
