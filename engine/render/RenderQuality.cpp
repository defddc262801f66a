#include "engine/render/RenderQuality.h"

namespace nl {

RenderQuality RenderQuality::For(int qualityLevel, bool ao) {
    RenderQuality q;
    if (qualityLevel <= 0) {
        q.renderScale = 0.5f;
        q.maxLightsPerObject = 4;
        q.ditherLevels = 32.0f;
        q.grainScale = 1.4f;
    }
    q.ambientOcclusion = ao;
    q.aoSamples = ao ? (qualityLevel <= 0 ? 4 : 8) : 0;
    return q;
}

}  // namespace nl
