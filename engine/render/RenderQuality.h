#pragma once
// What a graphics preset changes in the renderer. The engine's quality level (0 low,
// 1 high) and whether the camera's ambient-occlusion effect is on pick one of these.
//   low    (0, AO off): half resolution upscaled with nearest filtering, 4 lights per
//                       object, coarse dither and heavy grain (it suits the look and
//                       keeps software rendering fast)
//   medium (1, AO off): full resolution, 8 lights per object, fine dither
//   high   (1, AO on):  medium plus the ambient-occlusion darkening
// The resolution governor may lower the internal resolution down to minScale to hold
// the frame budget; renderScale is the top it starts from.
namespace nl {

struct RenderQuality {
    float renderScale = 1.0f;    // internal resolution relative to the window, at most
    float minScale = 0.5f;       // the lowest the governor may go
    int maxLightsPerObject = 8;
    bool ambientOcclusion = false;
    int aoSamples = 0;           // depth samples per occlusion pixel (pairs of two)
    int aoDivisor = 3;           // the occlusion buffer is the internal size over this
    float ditherLevels = 64.0f;  // colour steps per channel after dithering
    float grainScale = 1.0f;     // film grain strength multiplier

    static RenderQuality For(int qualityLevel, bool ambientOcclusionEffect);
};

}  // namespace nl
