#pragma once
// Triangle geometry on the CPU: the primitives every prop is built from, and custom
// meshes authored in code. Every triangle (a, b, c) faces where cross(b - a, c - a)
// points: outwards.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace nl {

enum class PrimitiveType { Box, Cylinder, Sphere, Capsule, Plane, Custom };

struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colors;  // per-vertex colour; empty means white
    std::vector<uint32_t> indices;

    // Radius of the sphere around the local origin that holds every vertex.
    float BoundingRadius() const;

    // Unit-sized primitives centred on the origin, as the shapes props are made of:
    // box 1x1x1; cylinder 1 across and 2 tall; sphere 1 across; capsule 1 across and
    // 2 tall; plane 10x10 on y = 0 facing up. Low segment counts on purpose.
    static MeshData Primitive(PrimitiveType type);
    // A capsule 1 across and `length` tall (at least 1: a sphere), centred on the origin:
    // rounded limbs and posts of any proportion that keep round ends under a uniform scale.
    static MeshData Pill(float length);
    // The same, made once for each proportion (to a hundredth) and shared by every user.
    static std::shared_ptr<const MeshData> SharedPill(float length);
    static const MeshData& Shared(PrimitiveType type);  // built once
};

}  // namespace nl
