/*
 * Computes one short clip on first use and hands out the same static object afterwards.
 */
#include "game/prefabs/UiSounds.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace nl {

const AudioClip* UiSounds::Click() {
    // 25 ms of a decaying 1.8 kHz tone: a dry tick.
    static const AudioClip clip = [] {
        AudioClip c;
        c.name = "click";
        c.sampleRate = 22050;
        // Integer division: 22050 / 40 gives 551 samples.
        const int n = c.sampleRate / 40;
        c.samples.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const double t = double(i) / c.sampleRate;
            // The decay reaches about 0.004 by the end, so the tick does not break off audibly.
            c.samples[size_t(i)] = float(0.6 * std::exp(-t * 220.0) * std::sin(2.0 * M_PI * 1800.0 * t));
        }
        return c;
    }();
    return &clip;
}

}  // namespace nl
