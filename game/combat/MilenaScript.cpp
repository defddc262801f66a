/*
 * Walking and turning are independent: a frame may do either, both or neither.
 */
#include "game/combat/MilenaScript.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/StoryFigure.h"

namespace nl {

void MilenaScript::Update() {
    Transform& me = gameObject->transform;
    if (MilenaMoveBool && agent && hedef) {
        agent->SetDestination(hedef->position());
        agent->speed = Speed;
        if (MilenaAnim) MilenaAnim->SetFloat("hiz", glm::length(agent->velocity()));
    }
    // Here poz carries the point from one frame to the next: she turns to the stored one, then it
    // is refreshed.
    if (LookAtBool) StoryFigure::FaceAndFollow(me, poz, CutSceneTransform);
}

}  // namespace nl
