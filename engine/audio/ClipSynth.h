#pragma once
// Sounds made in code: the game ships no sound files. The game installs its recipes (a
// name, whether the clip loops, and a function that fills samples from a seeded noise
// source, built from engine/audio/SynthKit.h); Make runs one and finishes the clip the
// same way for all (no DC offset, no click at the cut, scaled to the recipe's peak).
// Every clip is seeded by its name, so the same name always gives the same samples.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthKit.h"

namespace nl {

class ClipSynth {
public:
    static constexpr int kSampleRate = synth::kSampleRate;

    struct Entry {
        const char* name;
        bool loops;  // made to repeat without a seam (sources play it with loop on)
        const char* what;
    };
    struct Recipe {
        Entry entry;
        std::vector<float> (*make)(synth::Rng&);  // samples at any level
        float peak;                               // the finished clip's peak
    };
    // The recipes Make knows from now on (the table must outlive every use). Installing
    // the same table again is harmless.
    static void Install(std::span<const Recipe> recipes);

    // Every installed clip, in the table's order.
    static const std::vector<Entry>& Catalogue();
    static const Entry* Find(std::string_view name);

    // Synthesises the named clip afresh. Returns false (and leaves out empty) for a name
    // that has no recipe.
    static bool Make(std::string_view name, AudioClip& out);
};

}  // namespace nl
