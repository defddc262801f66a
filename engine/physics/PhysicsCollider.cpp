/*
 * Enters a collider in its scene's physics world when its object is activated and takes it out on
 * deactivation or destruction, at the latest in the destructor.
 */
#include "engine/physics/PhysicsCollider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace nl {

PhysicsCollider::~PhysicsCollider() {
    if (world_) world_->Remove(this);
}

void PhysicsCollider::OnActivated() {
    if (!gameObject || !gameObject->scene()) return;
    gameObject->scene()->System<PhysicsWorld>().Add(this);
}

void PhysicsCollider::OnDeactivated() {
    if (world_) world_->Remove(this);
}

void PhysicsCollider::OnDestroyed() {
    if (world_) world_->Remove(this);
}

}  // namespace nl
