/*
 * Turns the quality level and the occlusion flag into a preset by overriding the struct's
 * defaults; levels above 1 act like 1.
 */
#include "engine/render/RenderQuality.h"

namespace nl {

RenderQuality RenderQuality::For(int qualityLevel, bool ao) {
    RenderQuality q;
    if (qualityLevel <= 0) {
        q.renderScale = 0.5f;
        q.minScale = 0.3f;
        q.maxLightsPerObject = 4;
        q.ditherLevels = 32.0f;
        q.grainScale = 1.4f;
    } else {
        q.minScale = ao ? 0.6f : 0.5f;
    }
    q.ambientOcclusion = ao;
    q.aoSamples = ao ? 4 : 0;
    return q;
}

}  // namespace nl
