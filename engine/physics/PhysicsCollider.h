#pragma once
// The physics side of every collider: its place in the scene's PhysicsWorld and its shape
// in world space. A collider joins the world when its object becomes active and leaves it
// when the object is deactivated or destroyed (trigger zones it touched get their exit
// call then). `enabled` switches it off without leaving.
//
// Static colliders (the default) are placed once when they join; code that moves one
// afterwards calls PhysicsWorld::SyncTransforms. Kinematic colliders follow their
// transform every physics step: animated doors, a swung bat, a creature's attack collider.
// Colliders on a CharacterMover's object or below it follow the mover on their own.
// isTrigger and kinematic are read when the collider joins; change them while its object
// is inactive. Layers are read as they are, except that a static trigger's layer is
// noted when it joins.
#include <cstdint>

#include "engine/core/Collider.h"
#include "engine/physics/Shape.h"

namespace nl {

class PhysicsWorld;

class PhysicsCollider : public Collider {
public:
    ~PhysicsCollider() override;

    bool kinematic = false;

    // The collider's shape where its transform puts it now.
    virtual Shape ComputeShape() const = 0;

    PhysicsWorld* world() const { return world_; }
    bool inWorld() const { return slot_ >= 0; }
    // Follows its transform every step (kinematic, a mover, or carried by one).
    bool moving() const { return moving_; }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

protected:
    virtual bool isMover() const { return false; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;         // index in the world's list of static or of moving colliders
    bool moving_ = false;
    uint32_t id_ = 0;
};

}  // namespace nl
