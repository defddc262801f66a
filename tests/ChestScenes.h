#pragma once
// The five chapters' chests for tests that visit each: the stored progress that lets the
// scene show its chest, how it names its chest's close-up apart, the arrival past the
// loading panel, and the boxes of the chest's pieces as a camera draws them on the HUD.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "tests/GameHarness.h"

namespace nl::test {

struct ChestScene {
    const char* scene;
    std::vector<std::pair<const char*, int>> keys;  // stored progress that lets the scene show its chest
    const char* prefix;                             // before the close-up's names where the scene names them apart
};

inline const std::vector<ChestScene>& ChestScenes() {
    static const std::vector<ChestScene> scenes = {
        {"2SchoolExitor", {{"h", 0}, {"byd", 1}, {"pbdp", 1}}, ""},
        {"5Basement", {{"h", 0}, {"032", 1}, {"b1vp", 1}}, ""},
        {"3SchoolAblock", {{"cam", 0}, {"abep", 1}, {"bbep", 1}}, ""},
        {"4SchoolBblock", {{"cam", 2}}, ""},
        {"8SchoolUstKat 1", {{"krb", 3}}, "Chest"},
    };
    return scenes;
}

// Loads the chest's scene with its progress stored and continues from the loading panel.
inline void ArriveAt(GameHarness& g, const ChestScene& c) {
    for (auto [key, v] : c.keys) g.settings().SetInt(key, v);
    g.Start(c.scene);
    g.Run(9);
    if (g.Shown("ClicktoContineButton")) ASSERT_TRUE(g.Press("ClicktoContineButton"));
    g.Run(1);
}

// The eight corners of a unit box under `t` (a level's box or a prefab's piece), in the world.
inline std::array<glm::vec3, 8> BoxCorners(const Transform& t) {
    std::array<glm::vec3, 8> out;
    for (int k = 0; k < 8; ++k) {
        glm::vec3 local((k & 1) ? 0.5f : -0.5f, (k & 2) ? 0.5f : -0.5f, (k & 4) ? 0.5f : -0.5f);
        out[size_t(k)] = glm::vec3(t.WorldMatrix() * glm::vec4(local, 1.0f));
    }
    return out;
}

// Where `cam` draws world points on a HUD canvas of `canvas` units (y down) on `screen`.
struct CanvasView {
    glm::mat4 toClip;
    glm::vec2 canvas;
    CanvasView(const Camera& cam, glm::vec2 screen, glm::vec2 canvasSize)
        : toClip(cam.ProjectionMatrix(screen.x / screen.y) * cam.ViewMatrix()), canvas(canvasSize) {}
    // False when the point lies behind the camera.
    bool At(glm::vec3 world, glm::vec2* out) const {
        glm::vec4 clip = toClip * glm::vec4(world, 1.0f);
        if (clip.w <= 0.0f) return false;
        *out = glm::vec2((clip.x / clip.w * 0.5f + 0.5f) * canvas.x, (0.5f - clip.y / clip.w * 0.5f) * canvas.y);
        return true;
    }
};

}  // namespace nl::test
