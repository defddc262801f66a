// The game's synthesised clips (installed for every test): every one is there, sounds, stays below full scale, is the same
// each time, loops without a seam where it is meant to loop, and a few have the character
// their name promises. The registry hands out one clip per name and says so once when a
// name is unknown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/Clips.h"
#include "engine/core/Log.h"

namespace nl {
namespace {

double Rms(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, x.size());
    double e = 0;
    for (size_t i = from; i < to; ++i) e += double(x[i]) * x[i];
    return to > from ? std::sqrt(e / double(to - from)) : 0.0;
}

// Energy at one frequency (Goertzel), per sample.
double Power(const std::vector<float>& x, double hz, int rate, size_t from, size_t to) {
    double w = 2 * M_PI * hz / rate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
        double s = x[i] + c * s1 - s2;
        s2 = s1, s1 = s;
    }
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / double(to - from);
}

double CrossingsPerSecond(const AudioClip& c) {
    size_t n = 0;
    for (size_t i = 1; i < c.samples.size(); ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
    return double(n) / c.length();
}

AudioClip Make(const char* name) {
    AudioClip c;
    EXPECT_TRUE(ClipSynth::Make(name, c)) << name;
    return c;
}

TEST(ClipSynth, TheGameHasEverySoundItNeeds) {
    for (const char* name : {"click", "door_open", "door_close", "key_turn", "step_asphalt", "step_water", "step_wood", "step_tile",
                             "phone_ring", "phone_busy", "revolver_shot", "shotgun_shot", "revolver_reload", "shotgun_reload",
                             "growl", "creature_hurt", "creature_death", "ghost_wail", "bat_swing", "hit_flesh", "drone", "toilet_flush", "water_tap", "kettle", "sting"})
        EXPECT_NE(ClipSynth::Find(name), nullptr) << name;
}

TEST(ClipSynth, EveryClipSoundsStaysBelowFullScaleAndIsTheSameEachTime) {
    for (const auto& e : ClipSynth::Catalogue()) {
        SCOPED_TRACE(e.name);
        AudioClip a = Make(e.name), b = Make(e.name);
        EXPECT_EQ(a.name, e.name);
        EXPECT_EQ(a.sampleRate, ClipSynth::kSampleRate);
        EXPECT_GE(a.length(), 0.05);
        EXPECT_LE(a.length(), 15.0);
        float peak = 0;
        bool finite = true;
        for (float v : a.samples) peak = std::max(peak, std::fabs(v)), finite = finite && std::isfinite(v);
        EXPECT_TRUE(finite);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GE(peak, 0.4f);
        EXPECT_GT(Rms(a.samples), 0.02);
        EXPECT_EQ(a.samples, b.samples);
        if (!e.loops) {
            // No click where the clip is cut off.
            EXPECT_LT(std::fabs(a.samples.back()), 0.01f);
        }
    }
}

TEST(ClipSynth, LoopsJoinWithoutAJump) {
    for (const auto& e : ClipSynth::Catalogue()) {
        if (!e.loops) continue;
        SCOPED_TRACE(e.name);
        AudioClip c = Make(e.name);
        const auto& x = c.samples;
        // The step from the last sample to the first, against the steps around it.
        const size_t around = size_t(ClipSynth::kSampleRate / 50);
        double steps = 0;
        for (size_t i = 1; i < around; ++i) {
            steps += double(x[i] - x[i - 1]) * (x[i] - x[i - 1]);
            size_t j = x.size() - i;
            steps += double(x[j] - x[j - 1]) * (x[j] - x[j - 1]);
        }
        double typical = std::sqrt(steps / double(2 * (around - 1)));
        EXPECT_LE(std::fabs(x.front() - x.back()), 3.0 * typical + 1e-3);
    }
}

TEST(ClipSynth, ClipsHaveTheCharacterOfTheirNames) {
    const int rate = ClipSynth::kSampleRate;
    // The busy tone: 480 and 620 Hz for half a second, then half a second of nothing.
    AudioClip busy = Make("phone_busy");
    size_t half = size_t(rate / 2);
    EXPECT_GT(Power(busy.samples, 480, rate, 0, half), 50 * Power(busy.samples, 1000, rate, 0, half));
    EXPECT_GT(Power(busy.samples, 620, rate, 0, half), 50 * Power(busy.samples, 1000, rate, 0, half));
    EXPECT_LT(Rms(busy.samples, half + 200, 2 * half - 200), 0.001);
    EXPECT_GT(Rms(busy.samples, 2 * half + 200, 3 * half - 200), 0.1);

    // Shots and footsteps hit at once; the kettle's whistle builds up.
    for (const char* name : {"revolver_shot", "shotgun_shot", "step_asphalt", "step_tile", "click"}) {
        AudioClip c = Make(name);
        size_t first = size_t(rate * 0.01);
        EXPECT_GT(Rms(c.samples, 0, first), Rms(c.samples)) << name;
    }
    AudioClip kettle = Make("kettle");
    EXPECT_GT(Rms(kettle.samples, kettle.samples.size() - size_t(rate)), 4 * Rms(kettle.samples, 0, size_t(rate)));

    // Growls and drones are low; clicks and whistles are high.
    EXPECT_LT(CrossingsPerSecond(Make("drone")), CrossingsPerSecond(Make("click")) / 4);
    EXPECT_LT(CrossingsPerSecond(Make("growl")), CrossingsPerSecond(Make("kettle")) / 2);

    // The shotgun is the bigger gun.
    AudioClip revolver = Make("revolver_shot"), shotgun = Make("shotgun_shot");
    EXPECT_GT(Rms(shotgun.samples, 0, size_t(rate / 2)), Rms(revolver.samples, 0, size_t(rate / 2)));
}

TEST(Clips, OneClipPerNameAndUnknownNamesAreSaidOnce) {
    const AudioClip* a = Clips::Get("door_open");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Clips::Get("door_open"), a);
    EXPECT_EQ(a->name, "door_open");

    std::vector<std::string> lines;
    LogSink old = SetLogSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    EXPECT_EQ(Clips::Get("door_opne"), nullptr);
    EXPECT_EQ(Clips::Get("door_opne"), nullptr);
    SetLogSink(old);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("door_opne"), std::string::npos);
}

TEST(Clips, WhileTheWorkersMakeThemEveryThreadGetsTheSameFinishedClip) {
    // Loaders asking in different orders while the workers go through the catalogue: each
    // name gives one clip, finished, with the samples a fresh make gives.
    Clips::MakeInBackground();
    const auto& all = ClipSynth::Catalogue();
    std::vector<std::vector<const AudioClip*>> got(3, std::vector<const AudioClip*>(all.size()));
    std::vector<std::thread> loaders;
    for (size_t t = 0; t < got.size(); ++t)
        loaders.emplace_back([&, t] {
            for (size_t i = 0; i < all.size(); ++i) {
                // forwards, backwards, and every clip in a scattered order
                size_t k = t == 0 ? i : t == 1 ? all.size() - 1 - i : (i * 7 + 3) % all.size();
                if (t == 2 && all.size() % 7 == 0) k = (i + 3) % all.size();
                got[t][k] = Clips::Get(all[k].name);
            }
        });
    for (auto& l : loaders) l.join();
    for (size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(all[k].name);
        ASSERT_NE(got[0][k], nullptr);
        EXPECT_EQ(got[1][k], got[0][k]);
        EXPECT_EQ(got[2][k], got[0][k]);
    }
    for (const char* name : {"drone", "toilet_flush", "kettle", "sting", "door_open", "step_wood"}) {
        AudioClip fresh = Make(name);
        EXPECT_EQ(Clips::Get(name)->samples, fresh.samples) << name;
    }
}

}  // namespace
}  // namespace nl
