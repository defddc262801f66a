#pragma once
// The screen effects: colour grading, vignette, film grain and an ordered dither that
// quantises the colours, and the ambient-occlusion darkening from the depth buffer.
//
// A full-screen pass is the dearest thing a software rasteriser does, so the effects
// run inside the lit shader (EffectsGlsl) where they can, and a background pass gives
// the pixels no object covered the same look. Only ambient occlusion needs the finished
// depth buffer: it is computed at half resolution and a composite pass applies it with
// the other effects.
#include <string>

#include "engine/render/ShaderProgram.h"

namespace nl {

struct PostSettings {
    float colorGrading = 0;     // 0 off .. 1 full
    float ambientOcclusion = 0; // 0 off .. 1 full
    int aoSamples = 0;
    float vignette = 0;
    float grain = 0;
    float ditherLevels = 64;    // colour steps per channel; 0 switches every effect off
    float time = 0;             // seconds, animates the grain
    float nearPlane = 0.05f, farPlane = 100.0f;
    float aoRadiusPixels = 0;   // on the AO target: size of half a metre at one metre
};

class PostProcess {
public:
    PostProcess();
    ~PostProcess();
    bool Init(bool desktopGl, std::string* error);

    // GLSL declaring the effect uniforms and `vec3 ApplyScreenEffects(vec3 c)`.
    static const char* EffectsGlsl();
    // Sets those uniforms on the bound program; viewport is the target's size.
    static void SetEffects(unsigned program, const PostSettings& s, int viewportWidth, int viewportHeight);

    // Fills the pixels still at the far plane of the bound target with `color` through
    // the effects (depth test on, no depth writes).
    void DrawBackground(float r, float g, float b, const PostSettings& s, int width, int height);
    // Writes the occlusion factor (red) into the bound target from a depth texture.
    void ComputeAmbientOcclusion(unsigned depthTexture, int depthWidth, int depthHeight, const PostSettings& s,
                                 int width, int height);
    // Scene colour times occlusion, through the effects, into the bound target.
    void Composite(unsigned colorTexture, unsigned aoTexture, const PostSettings& s, int width, int height);

private:
    ShaderProgram background_, ao_, composite_;
    unsigned vao_ = 0;
};

}  // namespace nl
