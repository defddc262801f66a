#pragma once
// The full-screen pass over the rendered view: ambient-occlusion darkening from the depth
// buffer, colour grading, vignette, film grain and an ordered dither that quantises the
// colours, as the camera's screen effects and the preset ask.
#include <string>

#include "engine/render/ShaderProgram.h"

namespace nl {

struct PostSettings {
    float colorGrading = 0;     // 0 off .. 1 full
    float ambientOcclusion = 0; // 0 off .. 1 full
    int aoSamples = 0;
    float vignette = 0;
    float grain = 0;
    float ditherLevels = 64;
    float time = 0;             // seconds, animates the grain
    float nearPlane = 0.05f, farPlane = 100.0f;
    float aoRadiusPixels = 0;   // screen size of half a metre at one metre's distance
};

class PostProcess {
public:
    PostProcess();
    ~PostProcess();
    bool Init(bool desktopGl, std::string* error);
    // Reads the colour (and depth) textures of the rendered view and writes the bound
    // framebuffer; the viewport is set by the caller.
    void Apply(unsigned colorTexture, unsigned depthTexture, int srcWidth, int srcHeight, const PostSettings& s);

private:
    ShaderProgram program_;
    unsigned vao_ = 0;
    struct {
        int scene, depth, texel, time, grading, ao, aoSamples, aoRadius, vignette, grain, levels, nearFar;
    } u_{};
};

}  // namespace nl
