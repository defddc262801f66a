#pragma once
// The player's and creatures' body: an upright capsule moved by code, not by forces.
// Move(displacement) sweeps it through the scene's solid colliders and slides along what
// it meets; it climbs steps up to stepOffset, keeps to the ground walking down steps and
// slopes, refuses slopes steeper than slopeLimit, and reports whether it stands on ground.
// Changing height or center (crouching) takes effect at the next Move; a capsule that
// grows into the floor or a wall is pushed out first.
//
// The mover is a collider too: trigger zones see it, rays hit it, other movers bump into
// it. Its transform follows the capsule; moving the transform directly (a teleport) is
// picked up by the next Move and the next physics step.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/Shape.h"

namespace nl {

enum CollisionFlags : unsigned {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterMover : public PhysicsCollider {
public:
    float height = 2.0f;       // full height, caps included
    float radius = 0.5f;
    glm::vec3 center{0.0f};    // capsule centre relative to the object (rotated with it)
    float slopeLimit = 45.0f;  // degrees; steeper ground acts as a wall
    float stepOffset = 0.3f;   // highest step climbed without help
    float skinWidth = 0.01f;   // gap kept between the capsule and what it touches

    // Moves by `displacement` (metres, world space) and returns where it touched. A move
    // that is not finite or longer than kMaxMove is refused (no motion, zero velocity).
    static constexpr float kMaxMove = 1000.0f;
    unsigned Move(const glm::vec3& displacement);

    bool isGrounded() const { return grounded_; }
    unsigned collisionFlags() const { return flags_; }
    // Actual displacement of the last Move divided by the frame (or step) time.
    glm::vec3 velocity() const { return velocity_; }
    glm::vec3 groundNormal() const { return groundNormal_; }

    Shape ComputeShape() const override;

protected:
    bool isMover() const override { return true; }

private:
    std::optional<ShapeHit> SweepAll(const glm::vec3& p, const glm::vec3& motion) const;
    // Collide and slide along everything met, up to a few contacts. With wallsOnly,
    // surfaces too steep to stand on push back only horizontally (no climbing them).
    void Slide(glm::vec3& p, glm::vec3 motion, bool wallsOnly);
    void Recover(glm::vec3& p) const;
    void Touch(const glm::vec3& normal);
    bool Walkable(const glm::vec3& n) const;

    bool grounded_ = false;
    unsigned flags_ = CollidedNone;
    glm::vec3 velocity_{0.0f};
    glm::vec3 groundNormal_{0, 1, 0};
    // Per-move working state.
    float r_ = 0.5f, hs_ = 0.5f, skin_ = 0.01f, walkableY_ = 0.7f;
    std::vector<Shape> nearby_;
    std::vector<Aabb> nearbyBounds_;
};

}  // namespace nl
