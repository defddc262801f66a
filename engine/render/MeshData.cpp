/*
 * Generates vertex and index data for the primitive shapes and hands it out as fresh copies or as
 * shared instances. Every builder pushes one normal with each position, so the two arrays stay the
 * same length, and leaves the colours empty. Spheres, capsules and pills come from one routine
 * that differs only in how far it pulls the halves apart. Shared meshes sit in function-local
 * statics, are filled on demand and stay until the program ends.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace nl {

namespace {

constexpr float kPi = 3.14159265358979f;

// Corners are always added as new vertices, since a position shared by two flat faces needs a
// different normal on each. Indices count from the size before the pushes, so quads can follow
// others in one mesh: the first gives 0 1 2 and 0 2 3, the second 4 5 6 and 4 6 7.
void AddQuad(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
    // a b c d go round the quad so that cross(b - a, c - a) is along n.
    uint32_t base = uint32_t(m.positions.size());
    for (glm::vec3 p : {a, b, c, d}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    // Each face: its normal and two axes u, v with cross(u, v) = n.
    const std::array<std::array<glm::vec3, 3>, 6> faces = {{
        {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 1, 0), glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)},
        {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 0, -1), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0)},
    }};
    for (auto& f : faces) {
        glm::vec3 n = f[0], u = f[1], v = f[2];
        glm::vec3 c = n * h;
        // The corners run from -u-v along u and then along v, so the winding follows n only while
        // cross(u, v) = n. Swapping a face's two axes would turn it inside out.
        AddQuad(m, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h, n);
    }
    return m;
}

MeshData Plane() {
    MeshData m;
    const float h = 5.0f;
    // Going along +z before +x gives cross(b - a, c - a) = (0, 100, 0), so the quad faces up; the
    // opposite order would face it down.
    AddQuad(m, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});
    return m;
}

// A ring of `segments` around y, from angle 0 at +x towards +z... wound so that side
// quads face out.
glm::vec3 Ring(int i, int segments, float radius, float y) {
    // i may equal segments: that is the full turn, which lands back at +x and closes the shape.
    // With 12 segments a step is 30 degrees, so i = 3 lies on +z.
    float a = 2.0f * kPi * float(i) / float(segments);
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

MeshData Cylinder() {
    MeshData m;
    const int seg = 12;
    const float r = 0.5f, h = 1.0f;
    for (int i = 0; i < seg; ++i) {
        glm::vec3 a0 = Ring(i, seg, r, -h), a1 = Ring(i + 1, seg, r, -h);
        glm::vec3 b0 = Ring(i, seg, r, h), b1 = Ring(i + 1, seg, r, h);
        uint32_t base = uint32_t(m.positions.size());
        // Smooth sides: normals point out from the axis.
        for (glm::vec3 p : {a0, b0, b1, a1}) {
            m.positions.push_back(p);
            // y is dropped so that the normal stays horizontal. AddQuad can't be used here because
            // it gives all four corners the same normal, which would make the sides look faceted.
            m.normals.push_back(glm::normalize(glm::vec3(p.x, 0, p.z)));
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Caps as fans.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap ? h : -h;
        glm::vec3 n(0, cap ? 1.0f : -1.0f, 0);
        // The caps get their own rim vertices, as the side vertices at the same places have
        // horizontal normals. Each cap is a centre followed by 13 rim points, the last repeating
        // the first, so p + 1 stays valid for the twelfth triangle.
        uint32_t center = uint32_t(m.positions.size());
        m.positions.push_back({0, y, 0});
        m.normals.push_back(n);
        for (int i = 0; i <= seg; ++i) {
            m.positions.push_back(Ring(i, seg, r, y));
            m.normals.push_back(n);
        }
        for (int i = 0; i < seg; ++i) {
            uint32_t p = center + 1 + uint32_t(i);
            // Seen from outside, the two caps run round in opposite directions, so the top one
            // swaps its rim points to face up.
            if (cap)
                m.indices.insert(m.indices.end(), {center, p + 1, p});
            else
                m.indices.insert(m.indices.end(), {center, p, p + 1});
        }
    }
    return m;
}

// A latitude-longitude sphere of radius r, optionally split at the equator and the two
// halves pushed apart by `stretch` along y (a capsule).
MeshData SphereLike(float r, float stretch) {
    MeshData m;
    const int seg = 12, rings = 8;  // rings must be even for the capsule split
    for (int j = 0; j <= rings; ++j) {
        float v = float(j) / float(rings);
        float phi = kPi * v;  // 0 at the top
        float y = std::cos(phi), s = std::sin(phi);
        float offset = stretch * (j < rings / 2 ? 1.0f : j > rings / 2 ? -1.0f : 0.0f);
        // A capsule has the equator row twice, first at +stretch and then at -stretch; the strip
        // between the two is its straight wall. A sphere needs the row once.
        int copies = (stretch > 0 && j == rings / 2) ? 2 : 1;
        for (int c = 0; c < copies; ++c) {
            float off = copies == 2 ? (c == 0 ? stretch : -stretch) : offset;
            for (int i = 0; i <= seg; ++i) {
                float a = 2.0f * kPi * float(i) / float(seg);
                glm::vec3 n(s * std::cos(a), y, s * std::sin(a));
                m.positions.push_back(n * r + glm::vec3(0, off, 0));
                m.normals.push_back(n);
            }
        }
    }
    // Counted from the vertices because the split adds a row: 117 / 13 = 9 for a sphere, 130 / 13
    // = 10 for a capsule. Each row has 13 points, the last closing the seam.
    const int rows = int(m.positions.size()) / (seg + 1);
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i < seg; ++i) {
            uint32_t a = uint32_t(j * (seg + 1) + i), b = a + 1;
            uint32_t c = uint32_t((j + 1) * (seg + 1) + i), d = c + 1;
            // Row j is above row j + 1; angles grow towards +z from +x.
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
    }
    return m;
}

}  // namespace

float MeshData::BoundingRadius() const {
    float r = 0;
    // Distances are from the local origin, not the mesh's centre, so an off-centre mesh gets a
    // larger radius. No vertices gives 0.
    for (const glm::vec3& p : positions) r = std::max(r, glm::length(p));
    return r;
}

MeshData MeshData::Primitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return Box();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Sphere: return SphereLike(0.5f, 0.0f);
        case PrimitiveType::Capsule: return SphereLike(0.5f, 0.5f);
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Custom: break;
    }
    return {};
}

// Half the length beyond the sphere goes to each side: length 3 gives stretch 1 and a height of 2
// * (0.5 + 1) = 3. Lengths below 1 are held at a sphere.
MeshData MeshData::Pill(float length) { return SphereLike(0.5f, std::max(0.0f, (length - 1.0f) * 0.5f)); }

std::shared_ptr<const MeshData> MeshData::SharedPill(float length) {
    static std::mutex guard;
    static std::map<int, std::shared_ptr<const MeshData>> made;
    // The mesh is built from this rounded key, not from the caller's length, so the result doesn't
    // depend on who asks first: 1.234 and 1.23 both give key 123. Anything below 1 shares key 100.
    const int key = std::max(100, int(std::lround(length * 100.0f)));
    // Held while the mesh is built too, so two threads asking for the same new length can't both
    // make it.
    std::lock_guard<std::mutex> lock(guard);
    auto& m = made[key];
    if (!m) m = std::make_shared<const MeshData>(Pill(float(key) / 100.0f));
    return m;
}

const MeshData& MeshData::Shared(PrimitiveType type) {
    // The order must match PrimitiveType, whose value is the index. Custom takes the last slot
    // with an empty mesh, so a renderer without its custom mesh gets no triangles.
    static const std::array<MeshData, 6> meshes = {Primitive(PrimitiveType::Box), Primitive(PrimitiveType::Cylinder),
                                                   Primitive(PrimitiveType::Sphere), Primitive(PrimitiveType::Capsule),
                                                   Primitive(PrimitiveType::Plane), MeshData{}};
    return meshes[size_t(type)];
}

}  // namespace nl
