#pragma once
// A scene's lighting environment: the dim ambient light every surface gets and the fog.
// Reached as scene.System<RenderSettings>() while a scene is built.
#include <glm/glm.hpp>

#include "engine/core/SceneSystem.h"

namespace nl {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public SceneSystem {
public:
    explicit RenderSettings(Scene&) {}

    glm::vec3 ambientLight{0.14f, 0.14f, 0.17f};
    bool fog = true;
    FogMode fogMode = FogMode::ExponentialSquared;
    glm::vec3 fogColor{0.02f, 0.02f, 0.03f};
    float fogDensity = 0.08f;  // exponential modes
    float fogStart = 2.0f;     // linear mode, metres
    float fogEnd = 25.0f;

    // The look every view gets unless its camera carries a vignette or film-grain
    // effect of its own (0 to switch off).
    float baseVignette = 0.35f;
    float baseGrain = 0.35f;
};

}  // namespace nl
