/*
 * Update steers by two flags while GrowlIE, on a timer, swaps them, so the same steering code
 * first serves the walk and then the chase.
 */
#include "game/combat/CreautureCut.h"

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"

namespace nl {

void CreautureCut::Start() {
    // Tested once: setting the flag after Start gives the walk without the timed growl.
    if (GrowlHedef1Bool) StartRoutine(GrowlIE(), "GrowlIE");
}

void CreautureCut::Update() {
    if (hedef) mesafe = glm::distance(gameObject->transform.position(), hedef->position());
    if (anim && agent) anim->SetFloat("hiz", glm::length(agent->velocity()));
    if (GrowlHedef1Bool && agent && Hedef1) agent->SetDestination(Hedef1->position());
    if (PlayerHedef1Bool && agent && hedef) agent->SetDestination(hedef->position());
}

Routine CreautureCut::GrowlIE() {
    co_await Wait(10);
    // Update goes on setting the destination during the growl; zero speed is what holds the
    // creature in place.
    if (agent) agent->speed = 0;
    Show(GrowlSound, true);
    if (anim) anim->SetBool("growl", true);
    co_await Wait(5);
    GrowlHedef1Bool = false;
    PlayerHedef1Bool = true;
    if (anim) anim->SetBool("growl", false);
    if (agent) agent->speed = 1;
}

}  // namespace nl
