#include "game/chapters/LampFlicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/shell/ComfortPref.h"

namespace nl {

namespace {
float Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return float(x & 0xffffff) / float(0xffffff);
}
}  // namespace

float LampFlicker::Level(double t, float amount, unsigned seed, bool calm) {
    // Ten slots a second (two when calm); in a share of them (more with a larger amount)
    // the bulb dips, and in a few of those it goes nearly out.
    if (calm) amount *= 0.4f;
    const double slot = std::floor(t * (calm ? 2.0 : 10.0));
    const uint32_t k = uint32_t(int64_t(slot)) * 2654435761u + seed * 97u;
    float r = Hash(k);
    if (r > amount * 0.6f) return 1.0f - 0.04f * amount * Hash(k + 1);  // a faint hum
    float depth = Hash(k + 7) < 0.3f ? 0.9f : 0.45f;
    return std::clamp(1.0f - depth * amount * 1.5f, 0.05f, 1.0f);
}

void LampFlicker::Update() {
    if (light) light->intensity = intensity * Level(time().time, amount, seed, ComfortValues::Read(settings()).reduceFlashing == 1);
}

}  // namespace nl
