#pragma once
// A collider's shape placed in the world, and the exact queries the physics world asks of
// it. Boxes may be rotated and scaled; spheres and capsules are one thing to the maths: a
// core segment (a single point for a sphere) grown by a radius. Every pair then comes
// down to one closest-point problem, segment against box or segment against segment,
// which is cheap and exact.
#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/Aabb.h"

namespace nl {

enum class ShapeKind : unsigned char { Box, Sphere, Capsule };

// Signed distance between a segment and a shape's surface.
struct SegmentContact {
    float distance = 0;         // below 0: the segment reaches that deep into the shape
    glm::vec3 normal{0, 1, 0};  // unit, from the shape towards the segment
};

struct ShapeHit {
    float distance = 0;  // ray: metres along the ray; sweep: fraction of the motion
    glm::vec3 normal{0, 1, 0};
};

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};      // box: world directions of its local x, y and z (unit)
    glm::vec3 half{0.5f};      // box: half extents along them
    float radius = 0.5f;       // sphere and capsule
    float halfSegment = 0.0f;  // capsule: half length of the core segment (0: a sphere)
    glm::vec3 axis{0, 1, 0};   // capsule: unit direction of the core segment
    bool axisAligned = true;   // box axes are the world axes

    static Shape Box(const glm::vec3& center, const glm::vec3& half, const glm::mat3& axes = glm::mat3(1.0f));
    static Shape Sphere(const glm::vec3& center, float radius);
    static Shape Capsule(const glm::vec3& center, const glm::vec3& axis, float halfSegment, float radius);

    bool round() const { return kind != ShapeKind::Box; }
    glm::vec3 segmentA() const { return center - axis * halfSegment; }
    glm::vec3 segmentB() const { return center + axis * halfSegment; }
    Aabb Bounds() const;

    // Signed distance from the segment a-b (a point when a == b) to this shape.
    SegmentContact DistanceToSegment(const glm::vec3& a, const glm::vec3& b) const;
    bool Overlaps(const Shape& other) const;
    bool ContainsPoint(const glm::vec3& p) const;
    // First hit of the ray origin + t * dir (dir of unit length), t in [0, maxDistance].
    // A ray that starts inside the shape does not hit it.
    std::optional<ShapeHit> Raycast(const glm::vec3& origin, const glm::vec3& dir, float maxDistance) const;
    // A capsule (core a-b, radius r) moving by `motion`: the first fraction of the motion at
    // which its gap to this shape closes to `skin`, with the contact normal. Motion away
    // from the shape or along its surface is free, so a capsule resting in contact can
    // slide along it and leave it.
    std::optional<ShapeHit> Sweep(const glm::vec3& a, const glm::vec3& b, float r, const glm::vec3& motion,
                                  float skin) const;
};

}  // namespace nl
