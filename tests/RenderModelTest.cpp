// The renderer's model without a display: primitive meshes, cameras, materials, presets
// and the glyph atlas packing.
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/AtlasPacker.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderQuality.h"

namespace nl {
namespace {

// For each primitive, the winding of its triangles gives a face normal, which is checked against
// both the outward direction and the stored vertex normals. A flipped triangle or a flipped normal
// each fails on its own.
TEST(MeshData, PrimitivesFaceOutwardsWithMatchingNormals) {
    struct Case {
        PrimitiveType type;
        float radius;
    };
    // Each radius is the farthest vertex from the origin: a unit box corner is sqrt(3 * 0.5^2) =
    // sqrt(0.75), a cylinder rim at radius 0.5 and height 1 is sqrt(0.25 + 1), and a plane corner
    // at (5, 0, 5) is sqrt(50).
    const Case cases[] = {{PrimitiveType::Box, std::sqrt(0.75f)},      {PrimitiveType::Cylinder, std::sqrt(1.25f)},
                          {PrimitiveType::Sphere, 0.5f},               {PrimitiveType::Capsule, 1.0f},
                          {PrimitiveType::Plane, std::sqrt(50.0f)}};
    for (const Case& c : cases) {
        const MeshData& m = MeshData::Shared(c.type);
        ASSERT_FALSE(m.indices.empty());
        // The loop below reads three indices at a time, so a leftover one or two would run past
        // the end.
        ASSERT_EQ(m.indices.size() % 3, 0u);
        ASSERT_EQ(m.normals.size(), m.positions.size());
        EXPECT_NEAR(m.BoundingRadius(), c.radius, 1e-4) << int(c.type);
        int faces = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], d = m.positions[m.indices[i + 2]];
            glm::vec3 n = glm::cross(b - a, d - a);
            // A triangle collapsed to a line has a zero cross product, which could never pass the
            // strict "greater than zero" checks below.
            if (glm::length(n) < 1e-7f) continue;  // the poles of the sphere
            ++faces;
            // The plane can't use its centroid as the outward direction: it lies in the plane
            // itself, so its dot product with the normal would be 0.
            glm::vec3 centroid = (a + b + d) / 3.0f;
            // Convex shapes around the origin: outwards means away from it (the plane: up).
            glm::vec3 out = c.type == PrimitiveType::Plane ? glm::vec3(0, 1, 0) : centroid;
            EXPECT_GT(glm::dot(n, out), 0.0f) << "type " << int(c.type) << " triangle " << i / 3;
            for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(m.normals[m.indices[i + k]], n), 0.0f) << int(c.type);
        }
        // Guards against a mesh whose triangles were all skipped as degenerate, which would
        // otherwise pass with nothing checked.
        EXPECT_GT(faces, 1);
    }
}

TEST(Camera, TheEnabledCameraOnAnActiveObjectWithTheHighestDepthRenders) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Camera *first = nullptr, *second = nullptr, *off = nullptr, *hidden = nullptr;
    // The builder runs inside LoadNow, so the camera pointers are null until then.
    engine.scenes.Register("cams", [&](Scene& s) {
        first = s.CreateObject("First")->AddComponent<Camera>();
        off = s.CreateObject("Off")->AddComponent<Camera>();
        off->enabled = false;
        // The disabled camera and the hidden one get the highest depths, 5 and 9, so a choice that
        // ignored either switch would pick them at once.
        off->depth = 5;
        GameObject* h = s.CreateObject("Hidden");
        hidden = h->AddComponent<Camera>();
        hidden->depth = 9;
        h->SetActive(false);
        second = s.CreateObject("Second")->AddComponent<Camera>();
    });
    engine.scenes.LoadNow(0);
    Scene& s = *engine.scene();
    EXPECT_EQ(Camera::Rendering(s), second);  // a tie goes to the later one
    first->depth = 1;
    EXPECT_EQ(Camera::Rendering(s), first);
    first->enabled = false;
    EXPECT_EQ(Camera::Rendering(s), second);
    second->gameObject->SetActive(false);
    EXPECT_EQ(Camera::Rendering(s), nullptr);
    // The hidden camera still has the greater depth, 9 against 5, but its object is inactive, so
    // it stays out.
    off->enabled = true;
    EXPECT_EQ(Camera::Rendering(s), off);
}

TEST(Camera, LooksAlongItsForwardWithRightOnTheRight) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Camera* cam = nullptr;
    engine.scenes.Register("view", [&](Scene& s) {
        GameObject* rig = s.CreateObject("Rig");
        rig->transform.localPosition = {1, 2, 3};
        rig->transform.localScale = {3, 3, 3};  // scale of the rig must not squash the view
        rig->transform.SetLocalEulerAngles({0, 90, 0});
        cam = s.CreateObject("Cam", rig)->AddComponent<Camera>();
        cam->gameObject->transform.SetLocalEulerAngles({30, 0, 0});  // looking down
    });
    engine.scenes.LoadNow(0);
    const Transform& t = cam->gameObject->transform;
    glm::mat4 v = cam->ViewMatrix();
    // View space looks down -z with x right and y up, so five units ahead must land on (0, 0, -5).
    // A rig scale of 3 leaking into the matrix would change that distance.
    glm::vec3 ahead = glm::vec3(v * glm::vec4(t.position() + 5.0f * t.forward(), 1.0f));
    glm::vec3 right = glm::vec3(v * glm::vec4(t.position() + t.right(), 1.0f));
    glm::vec3 up = glm::vec3(v * glm::vec4(t.position() + t.up(), 1.0f));
    EXPECT_NEAR(glm::distance(ahead, glm::vec3(0, 0, -5)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(right, glm::vec3(1, 0, 0)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(up, glm::vec3(0, 1, 0)), 0, 1e-4);
    // A pitch of 30 degrees gives a forward y of -sin(30) = -0.5, and the rig's yaw leaves it
    // unchanged.
    EXPECT_LT(t.forward().y, -0.4f);  // pitch down really points the view down
}

TEST(Material, EmissionGlowsOnlyWithItsKeyword) {
    Material m({0.5f, 0.5f, 0.5f, 1});
    m.SetColor("_EmissionColor", {1.0f, 0.92156863f, 0.015686275f, 1});
    // The colour is stored but contributes nothing until the keyword is on.
    EXPECT_EQ(m.EffectiveEmission(), glm::vec3(0));
    m.EnableKeyword("_EMISSION");
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(m.EffectiveEmission(), glm::vec3(1.0f, 0.92156863f, 0.015686275f));
    // With the keyword still on, a black colour gives no glow either.
    m.SetColor("_EmissionColor", glm::vec4(0));
    EXPECT_EQ(m.EffectiveEmission(), glm::vec3(0));
    m.DisableKeyword("_EMISSION");
    EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(RenderQuality, GraphicsLevelsDifferWhereSoftwareRenderingPays) {
    // Medium and high share level 1 and differ only in the second argument.
    RenderQuality low = RenderQuality::For(0, false);
    RenderQuality medium = RenderQuality::For(1, false);
    RenderQuality high = RenderQuality::For(1, true);
    EXPECT_FLOAT_EQ(low.renderScale, 0.5f);
    EXPECT_FLOAT_EQ(medium.renderScale, 1.0f);
    EXPECT_FLOAT_EQ(high.renderScale, 1.0f);
    EXPECT_LT(low.maxLightsPerObject, medium.maxLightsPerObject);
    EXPECT_FALSE(low.ambientOcclusion);
    EXPECT_FALSE(medium.ambientOcclusion);
    EXPECT_TRUE(high.ambientOcclusion);
    EXPECT_GT(high.aoSamples, 0);
    EXPECT_LT(low.ditherLevels, medium.ditherLevels);
    // The governor's floors: high keeps half the window, medium a little less, low may
    // go furthest.
    EXPECT_FLOAT_EQ(high.minScale, 0.5f);
    EXPECT_LT(medium.minScale, high.minScale);
    EXPECT_LT(low.minScale, medium.minScale);
    // Low already starts at half scale, so its floor has to lie below 0.5 to leave the governor
    // any room.
    EXPECT_LT(low.minScale, low.renderScale);
}

TEST(AtlasPacker, PlacesRectanglesWithoutOverlapUntilFull) {
    AtlasPacker p(128);
    // A fixed seed repeats the same numbers on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::vector<std::pair<glm::ivec2, glm::ivec2>> placed;
    // Sizes average about 10.5 by 12.5, so 400 of them need roughly 52,000 pixels against the
    // atlas's 16,384, and Insert has to refuse one before the loop ends.
    for (int i = 0; i < 400; ++i) {
        glm::ivec2 size(int(rng() % 20) + 1, int(rng() % 24) + 1);
        auto at = p.Insert(size.x, size.y);
        if (!at) break;
        EXPECT_GE(at->x, 0);
        EXPECT_GE(at->y, 0);
        EXPECT_LE(at->x + size.x, 128);
        EXPECT_LE(at->y + size.y, 128);
        for (auto& [q, s] : placed) {
            // Two rectangles are apart if one ends at or before the other's start on either axis.
            // Touching edges count as apart: one at x 0 with width 10 and a neighbour at x 10
            // pass.
            bool apart = at->x >= q.x + s.x || q.x >= at->x + size.x || at->y >= q.y + s.y || q.y >= at->y + size.y;
            ASSERT_TRUE(apart) << "overlap at rectangle " << i;
        }
        placed.emplace_back(*at, size);
    }
    // The lower bound catches a packer that gives up far too early, which the overlap checks alone
    // would let through.
    EXPECT_GT(placed.size(), 20u);
    EXPECT_LT(placed.size(), 400u) << "128x128 can't hold them all";
    EXPECT_FALSE(p.Insert(129, 1));
    // Clearing must forget the earlier placements, so the next rectangle goes back to the origin.
    p.Clear();
    EXPECT_EQ(p.Insert(10, 10), glm::ivec2(0, 0));
}

}  // namespace
}  // namespace nl
