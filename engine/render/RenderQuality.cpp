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
        // On two cores a furnished room's slowest views hold the budget only below half the
        // window; high keeps at least half (its occlusion is coarse below that).
        q.minScale = ao ? 0.5f : 0.4f;
    }
    q.ambientOcclusion = ao;
    q.aoSamples = ao ? 8 : 0;
    return q;
}

}  // namespace nl
