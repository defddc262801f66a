#pragma once
// The screen effects: colour grading, vignette, film grain and an ordered dither that
// quantises the colours, and the ambient-occlusion darkening from the depth buffer.
//
// A full-screen pass is the dearest thing a software rasteriser does, so the effects
// run inside the lit shaders (EffectsGlsl), and a background pass gives the pixels no
// object covered the same look: measured on two software-rendering threads, a full-screen
// pass that applies them once per window pixel cost more than the effects on every lit
// fragment, at the window's resolution and below it. Ambient occlusion needs the finished
// depth buffer: it is computed from it into a small buffer with few samples, and the pass
// that blows the scene up to the window anyway (nearest filtering) darkens by it.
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
    float aoRadiusPixels = 0;   // on the depth buffer: size of half a metre at one metre
};

class PostProcess {
public:
    PostProcess();
    ~PostProcess();
    bool Init(bool desktopGl, std::string* error);

    // GLSL declaring the effect uniforms and `vec3 ApplyScreenEffects(vec3 c, vec2 pixel)`.
    static const char* EffectsGlsl();
    // Sets the effect uniforms on the bound program; the size is the scene's in pixels.
    static void SetEffects(unsigned program, const PostSettings& s, int sceneWidth, int sceneHeight);

    // Fills the pixels still at the far plane of the bound target with `color` through
    // the effects (depth test on, no depth writes).
    void DrawBackground(float r, float g, float b, const PostSettings& s, int width, int height);

    // Writes the occlusion factor (red, 1 none) into the bound target of width x height
    // from a depth texture of depthWidth x depthHeight covering the same view.
    void ComputeAmbientOcclusion(unsigned depthTexture, int depthWidth, int depthHeight, const PostSettings& s,
                                 int width, int height);
    // The scene's colour (sceneWidth x sceneHeight), times the occlusion (aoWidth x
    // aoHeight) when aoTexture is not 0, stretched over the bound target of width x height.
    void Composite(unsigned colorTexture, int sceneWidth, int sceneHeight, unsigned aoTexture, int aoWidth, int aoHeight,
                   int width, int height);

private:
    ShaderProgram background_, ao_, composite_, compositeAo_;
    unsigned vao_ = 0;
};

}  // namespace nl
