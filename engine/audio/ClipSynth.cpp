/*
 * Turns a table of recipes into finished clips. Install stores the table and copies out its
 * entries for Catalogue and Find, while Make looks up the recipe by name, runs it and finishes the
 * samples. All of them share one static record.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace nl {

namespace {
struct Installed {
    std::mutex mutex;
    std::span<const ClipSynth::Recipe> recipes;
    std::vector<ClipSynth::Entry> entries;
};
Installed& installed() {
    static Installed i;
    return i;
}
}  // namespace

void ClipSynth::Install(std::span<const Recipe> recipes) {
    Installed& in = installed();
    std::lock_guard lock(in.mutex);
    // The same table returns early and leaves the entries in place, so pointers from Find stay
    // valid; a different table rebuilds them.
    if (in.recipes.data() == recipes.data() && in.recipes.size() == recipes.size()) return;
    in.recipes = recipes;
    in.entries.clear();
    for (const Recipe& r : recipes) in.entries.push_back(r.entry);
}

const std::vector<ClipSynth::Entry>& ClipSynth::Catalogue() { return installed().entries; }

const ClipSynth::Entry* ClipSynth::Find(std::string_view name) {
    for (auto& e : Catalogue())
        if (name == e.name) return &e;
    return nullptr;
}

bool ClipSynth::Make(std::string_view name, AudioClip& out) {
    using namespace synth;
    out = AudioClip{};
    for (const Recipe& recipe : installed().recipes) {
        if (name != recipe.entry.name) continue;
        Rng rng(Seed(name));
        std::vector<float> x = recipe.make(rng);
        if (!recipe.entry.loops) {
            // No offset left by the filters, and no click where the clip is cut off.
            HighPass1 dc(20);
            for (auto& v : x) v = dc(v);
            size_t fade = std::min(x.size(), N(0.005));
            // Runs backwards from the end: the last sample is multiplied by 0, the one before it
            // by 1/fade.
            for (size_t i = 0; i < fade; ++i) x[x.size() - 1 - i] *= float(i) / float(fade);
        }
        float peak = 0;
        for (float v : x) peak = std::max(peak, std::fabs(v));
        // Scaling comes after the filter and fade, which change the peak. A measured 0.5 with a
        // recipe peak of 0.8 scales by 1.6; a silent clip is left alone to avoid dividing by zero.
        if (peak > 0)
            for (auto& v : x) v *= recipe.peak / peak;
        out.name = std::string(name);
        out.sampleRate = kSampleRate;
        out.samples = std::move(x);
        return true;
    }
    return false;
}

}  // namespace nl
