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
        // High's occlusion costs a few ms on two cores: it may go as low as medium.
        q.minScale = 0.5f;
    }
    q.ambientOcclusion = ao;
    q.aoSamples = ao ? 4 : 0;
    return q;
}

}  // namespace nl
