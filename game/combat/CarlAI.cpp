/*
 * Chases the target by renewing the destination each frame while it is in range.
 */
#include "game/combat/CarlAI.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"

namespace nl {

void CarlAI::Update() {
    if (!hedef || !agent) return;
    mesafe = glm::distance(gameObject->transform.position(), hedef->position());
    if (mesafe >= gorusmesafesi) return;
    agent->SetDestination(hedef->position());
    if (anim) anim->SetFloat("hiz", glm::length(agent->velocity()));
    // Between Durma and 2 m the agent keeps its state, so he does not flicker between walking and
    // standing.
    if (mesafe > 2.0f) agent->enabled = true;
    if (mesafe < Durma) agent->enabled = false;
}

}  // namespace nl
