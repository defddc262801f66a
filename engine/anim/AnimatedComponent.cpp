/*
 * Enrols a component with its scene's AnimationSystem while it is active and withdraws it again.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nl {

void AnimatedComponent::OnActivated() {
    if (gameObject && gameObject->scene()) gameObject->scene()->System<AnimationSystem>().Add(this);
}

void AnimatedComponent::OnDeactivated() {
    if (gameObject && gameObject->scene())
        if (auto* s = gameObject->scene()->FindSystem<AnimationSystem>()) s->Remove(this);
}

// Safe after an earlier OnDeactivated, since removing an absent entry changes nothing.
void AnimatedComponent::OnDestroyed() { OnDeactivated(); }

}  // namespace nl
