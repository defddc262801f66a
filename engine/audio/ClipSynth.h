#pragma once
// The game's sounds, made in code: the game ships no sound files. Every clip is built
// from seeded noise, oscillators, resonators, filters and envelopes, so the same name
// always gives the same samples.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace nl {

class ClipSynth {
public:
    static constexpr int kSampleRate = 22050;

    struct Entry {
        const char* name;
        bool loops;  // made to repeat without a seam (sources play it with loop on)
        const char* what;
    };
    // Every clip there is, in a fixed order.
    static const std::vector<Entry>& Catalogue();
    static const Entry* Find(std::string_view name);

    // Synthesises the named clip afresh. Returns false (and leaves out empty) for a name
    // that is not in the catalogue.
    static bool Make(std::string_view name, AudioClip& out);
};

}  // namespace nl
