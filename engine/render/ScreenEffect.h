#pragma once
// A full-screen image effect on a camera that the game switches on and off: colour
// grading, ambient occlusion, vignette, film grain. The renderer applies the enabled ones
// on the rendering camera's object.
#include "engine/core/Component.h"

namespace nl {

enum class ScreenEffectKind { ColorGrading, AmbientOcclusion, Vignette, FilmGrain };

class ScreenEffect : public Component {
public:
    ScreenEffectKind kind = ScreenEffectKind::ColorGrading;
    bool enabled = true;
    float intensity = 1.0f;
};

}  // namespace nl
