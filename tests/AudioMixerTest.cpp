// The software mixer: voices end, loop and stop as asked, levels scale, positional
// sources pan and fade with the listener, and in a scene sounds stop with their object
// and end on the engine's frame clock when there is no device.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace nl {
namespace {

// Mixers run at this rate and clips default to it, so at pitch 1 one clip sample lasts one output
// frame and sample counts can be read as frame counts.
constexpr int kRate = 44100;

// Every sample has the same level, so an output frame shows the gain applied to it directly,
// wherever in the clip playback stands.
AudioClip Constant(float value, int samples, int rate = kRate) {
    AudioClip c;
    c.name = "constant";
    c.sampleRate = rate;
    c.samples.assign(size_t(samples), value);
    return c;
}

// Interleaved stereo: frame i has its left sample at 2i and its right one at 2i + 1.
struct Block {
    std::vector<float> s;
    float Left(int i) const { return s[2 * size_t(i)]; }
    float Right(int i) const { return s[2 * size_t(i) + 1]; }
    // Sum of squares over one channel (0 left, 1 right). It grows with the square of the level, so
    // four times the energy means twice the amplitude.
    double Energy(int channel) const {
        double e = 0;
        for (size_t i = size_t(channel); i < s.size(); i += 2) e += double(s[i]) * s[i];
        return e;
    }
    // Compares with exact zero, so even the faint tail of a fade counts as sound.
    bool Silent() const {
        for (float v : s)
            if (v != 0.0f) return false;
        return true;
    }
};

Block Render(AudioMixer& m, int frames) {
    Block b;
    b.s.resize(size_t(frames) * 2);
    m.Render(b.s.data(), frames);
    return b;
}

TEST(AudioMixer, OneShotEndsAfterItsLengthAtTheClipRateAndPitch) {
    struct Case {
        int clipRate;
        float pitch;
        int frames;  // output frames the clip lasts
    } cases[] = {{kRate, 1.0f, 1000}, {kRate / 2, 1.0f, 2000}, {kRate, 2.0f, 500}, {kRate / 2, 0.5f, 4000}};
    // The expected length is samples × (mixer rate / clip rate) / pitch: 1000 samples at half the
    // rate and pitch 0.5 last 1000 × 2 / 0.5 = 4000 frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clip rate " << c.clipRate << ", pitch " << c.pitch);
        AudioMixer m(kRate);
        AudioClip clip = Constant(0.5f, 1000, c.clipRate);
        unsigned v = m.Start(clip, 1.0f, c.pitch, false, nullptr);
        ASSERT_NE(v, 0u);
        // Stops ten frames short of the end, so the next block of 20 straddles it: its frame 5
        // must still sound and its frame 15 must be zero.
        Block a = Render(m, c.frames - 10);
        EXPECT_TRUE(m.VoicePlaying(v));
        EXPECT_FLOAT_EQ(a.Left(0), 0.5f);
        EXPECT_FLOAT_EQ(a.Right(c.frames - 11), 0.5f);
        Block b = Render(m, 20);
        EXPECT_FALSE(m.VoicePlaying(v));
        // An ended voice must also leave the mixer's count, not just report that it no longer
        // plays.
        EXPECT_EQ(m.voiceCount(), 0u);
        EXPECT_GT(b.Left(5), 0.2f);
        EXPECT_EQ(b.Left(15), 0.0f);
        EXPECT_TRUE(Render(m, 64).Silent());
    }
}

// Paused (as under an advert), a voice is silent and stays where it was, on the device and
// on the frame clock; resumed, it plays out the rest.
TEST(AudioMixer, PausedVoicesWaitWhereTheyAre) {
    for (bool frameClock : {false, true}) {
        SCOPED_TRACE(frameClock ? "frame clock" : "device");
        AudioMixer m(kRate);
        AudioClip clip = Constant(0.5f, 1000);
        unsigned v = m.Start(clip, 1.0f, 1.0f, false, nullptr);
        m.SetPaused(true);
        EXPECT_TRUE(m.paused());
        // Both branches let far more time pass than the clip's 1000 frames (44100 on the frame
        // clock, 4000 on the device), so a voice that moved on while paused would be over by now.
        if (frameClock) m.Advance(1.0);
        else EXPECT_TRUE(Render(m, 4000).Silent());
        EXPECT_TRUE(m.VoicePlaying(v));
        m.SetPaused(false);
        // 990 frames leave ten of the clip and the next 20 pass its end; this holds only if the
        // pause used up none of it.
        Block b = Render(m, 990);
        EXPECT_TRUE(m.VoicePlaying(v));
        EXPECT_FLOAT_EQ(b.Left(500), 0.5f);
        Render(m, 20);
        EXPECT_FALSE(m.VoicePlaying(v));
    }
}

TEST(AudioMixer, LoopKeepsPlayingUntilStoppedAndStopFadesWithinOneBlock) {
    AudioMixer m(kRate);
    AudioClip clip = Constant(0.5f, 300);
    unsigned v = m.Start(clip, 1.0f, 1.0f, true, nullptr);
    Block a = Render(m, 1000);  // more than three times round
    EXPECT_TRUE(m.VoicePlaying(v));
    // With 300 samples, frame 999 falls in the fourth pass (3 × 300 + 99) and frame 650 in the
    // third, so both are heard only if the clip wraps.
    EXPECT_FLOAT_EQ(a.Left(999), 0.5f);
    EXPECT_FLOAT_EQ(a.Left(650), 0.5f);

    // The voice stops counting as playing at once, while its sound still fades out over the next
    // rendered block.
    m.StopVoice(v);
    EXPECT_FALSE(m.VoicePlaying(v));
    Block fade = Render(m, 256);
    EXPECT_GT(fade.Left(0), 0.4f);
    EXPECT_LT(std::fabs(fade.Left(255)), 0.01f);
    EXPECT_TRUE(Render(m, 256).Silent());
    EXPECT_EQ(m.voiceCount(), 0u);
}

// With no device the frame clock moves the voices on without mixing them: they end, loop
// and go after a stop exactly when mixing would have ended them, and stand where mixing
// would have left them.
TEST(AudioMixer, TheFrameClockMovesVoicesOnAsMixingWould) {
    // Its level differs at each position, unlike a constant clip's, so the sample comparison at
    // the end would show a voice standing in the wrong place.
    AudioClip ramp;
    ramp.name = "ramp";
    ramp.sampleRate = kRate / 2;
    for (int i = 0; i < 3000; ++i) ramp.samples.push_back(float(i) / 3000.0f);
    AudioClip flat = Constant(0.3f, 1500);
    struct Voice {
        const AudioClip* clip;
        float pitch;
        bool loop;
    } voices[] = {{&ramp, 1.0f, false}, {&ramp, 1.5f, true}, {&flat, 0.7f, false}, {&ramp, 2.0f, false}, {&flat, 1.0f, true}};
    AudioMixer heard(kRate), silent(kRate);
    std::vector<unsigned> ids;
    for (const Voice& v : voices) {
        ids.push_back(heard.Start(*v.clip, 1.0f, v.pitch, v.loop, nullptr));
        ASSERT_EQ(silent.Start(*v.clip, 1.0f, v.pitch, v.loop, nullptr), ids.back());
    }
    // A step is 44100 / 60 = 735 whole frames on both sides. The voices end in different steps:
    // the ramp at pitch 2 lasts 3000 frames and goes in the fifth, at pitch 1 it lasts 6000 and
    // goes in the ninth.
    for (int frame = 0; frame < 20; ++frame) {
        // Both mixers get the stop before the same step, as the counts are compared after each
        // one.
        if (frame == 6) heard.StopVoice(ids[4]), silent.StopVoice(ids[4]);
        Render(heard, kRate / 60);
        silent.Advance(1.0 / 60.0);
        for (unsigned id : ids) EXPECT_EQ(silent.VoicePlaying(id), heard.VoicePlaying(id)) << "voice " << id << ", frame " << frame;
        EXPECT_EQ(silent.voiceCount(), heard.voiceCount()) << "frame " << frame;
        EXPECT_EQ(silent.framesRendered(), heard.framesRendered());
    }
    EXPECT_TRUE(heard.VoicePlaying(ids[1]));
    EXPECT_EQ(heard.voiceCount(), 1u);
    // Only the looping ramp is left. Rendering both mixers now compares the positions they
    // reached, with a small tolerance for rounding.
    Block a = Render(heard, 512), b = Render(silent, 512);
    for (size_t i = 0; i < a.s.size(); ++i) ASSERT_NEAR(b.s[i], a.s[i], 1e-4f) << "sample " << i;
}

TEST(AudioMixer, LevelsScaleAndSumAndTheMixNeverLeavesFullScale) {
    AudioMixer m(kRate);
    AudioClip clip = Constant(0.5f, 10000);
    m.Start(clip, 0.5f, 1.0f, false, nullptr);
    EXPECT_FLOAT_EQ(Render(m, 16).Left(8), 0.25f);
    m.Start(clip, 1.0f, 1.0f, false, nullptr);
    EXPECT_FLOAT_EQ(Render(m, 16).Left(8), 0.75f);
    m.Start(clip, 1.0f, 1.0f, false, nullptr);
    EXPECT_FLOAT_EQ(Render(m, 16).Right(8), 1.0f);  // 1.25 held at full scale
    // The sum is scaled before it is limited: 1.25 × 0.5 = 0.625, whereas limiting first would
    // give 0.5.
    m.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(Render(m, 16).Right(8), 0.625f);
}

TEST(AudioMixer, VoicesFollowTheirSourcesVolumeAndMuteWhilePlaying) {
    AudioMixer m(kRate);
    AudioClip clip = Constant(0.5f, 100000);
    AudioSource src;  // a flat source needs no object
    unsigned v = m.Start(clip, 1.0f, 1.0f, true, &src);
    EXPECT_FLOAT_EQ(Render(m, 64).Left(32), 0.5f);

    src.volume = 0.2f;
    // Update carries the source's current volume and mute over to its voices; the next block then
    // glides to the new level, and the one after it holds 0.5 × 0.2 = 0.1.
    m.Update();
    Block ramp = Render(m, 64);
    EXPECT_LT(ramp.Left(63), ramp.Left(0));  // glides to the new level over the block
    EXPECT_NEAR(Render(m, 64).Left(10), 0.1f, 1e-6);

    src.mute = true;
    m.Update();
    // This block carries the glide down to zero, so only the following one can be required to be
    // silent.
    Render(m, 64);
    EXPECT_TRUE(Render(m, 64).Silent());
    EXPECT_TRUE(m.VoicePlaying(v));  // muted, not stopped

    m.StopSource(&src);
    EXPECT_FALSE(m.VoicePlaying(v));
}

TEST(AudioMixer, FullMixerMakesRoomByDroppingTheOldestOneShotButNeverALoop) {
    AudioMixer m(kRate);
    AudioClip clip = Constant(0.1f, 100000);
    unsigned loop = m.Start(clip, 1.0f, 1.0f, true, nullptr);
    unsigned first = m.Start(clip, 1.0f, 1.0f, false, nullptr);
    // Counting from 2 allows for the loop and the first one-shot, so the mixer is exactly full
    // before the extra voice starts.
    for (size_t i = 2; i < AudioMixer::kMaxVoices; ++i) m.Start(clip, 1.0f, 1.0f, false, nullptr);
    unsigned extra = m.Start(clip, 1.0f, 1.0f, false, nullptr);
    EXPECT_NE(extra, 0u);
    EXPECT_TRUE(m.VoicePlaying(loop));
    EXPECT_FALSE(m.VoicePlaying(first));
    EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);

    AudioMixer loops(kRate);
    for (size_t i = 0; i < AudioMixer::kMaxVoices; ++i) loops.Start(clip, 1.0f, 1.0f, true, nullptr);
    // When loops hold all the places nothing may be dropped, and Start reports the refusal with id
    // 0.
    EXPECT_EQ(loops.Start(clip, 1.0f, 1.0f, false, nullptr), 0u);
}

// The cases fix the axes: an unturned listener has +x on its right, and sources straight ahead and
// straight behind are heard evenly. A half turn about y swaps the sides.
TEST(AudioMixer, PositionalGainsPanWithTheListenerAndFadeWithDistance) {
    const glm::quat ahead{1, 0, 0, 0};
    const glm::quat turned = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    struct Case {
        glm::vec3 source;
        glm::quat listener;
        int louder;  // -1 left, 0 even, 1 right
    } cases[] = {
        {{2, 0, 0}, ahead, 1}, {{-2, 0, 0}, ahead, -1}, {{0, 0, 2}, ahead, 0}, {{0, 0, -2}, ahead, 0}, {{2, 0, 0}, turned, -1},
    };
    for (const Case& c : cases) {
        auto g = AudioMixer::Spatial(c.source, glm::vec3(0), c.listener, 1.0f, 30.0f);
        SCOPED_TRACE(testing::Message() << "source x " << c.source.x << " z " << c.source.z);
        if (c.louder == 0) {
            EXPECT_NEAR(g.left, g.right, 1e-5);
        } else if (c.louder > 0) {
            EXPECT_GT(g.right, 2.0f * g.left);
        } else {
            EXPECT_GT(g.left, 2.0f * g.right);
        }
        EXPECT_GT(std::min(g.left, g.right), 0.0f);  // the far ear still hears it
    }
    // Inside the near distance of 1 the gain stays full, and at 4 it is 1/4. By 27 it has dropped
    // below 1/27, so it falls faster than the inverse distance towards the limit of 30, beyond
    // which it is zero.
    auto near = AudioMixer::Spatial({0, 0, 0.5f}, glm::vec3(0), ahead, 1.0f, 30.0f);
    auto mid = AudioMixer::Spatial({0, 0, 4}, glm::vec3(0), ahead, 1.0f, 30.0f);
    auto edge = AudioMixer::Spatial({0, 0, 27}, glm::vec3(0), ahead, 1.0f, 30.0f);
    auto out = AudioMixer::Spatial({0, 0, 31}, glm::vec3(0), ahead, 1.0f, 30.0f);
    EXPECT_FLOAT_EQ(near.left, 1.0f);
    EXPECT_NEAR(mid.left, 0.25f, 1e-5);
    EXPECT_GT(edge.left, 0.0f);
    EXPECT_LT(edge.left, 1.0f / 27.0f);
    EXPECT_EQ(out.left, 0.0f);
}

// A room with a listener at the origin and a speaker, on a mixer with no device.
struct SoundRoom : testing::Test {
    HeadlessPlatform platform;
    AudioMixer mixer{kRate};
    Engine engine{platform};
    GameObject* ears = nullptr;
    GameObject* speaker = nullptr;
    AudioSource* source = nullptr;
    AudioClip tone;

    void SetUp() override {
        // Puts the voices on the frame clock, so that Run alone moves them on.
        mixer.SetFrameClock(true);
        mixer.Install();
        tone = Constant(0.5f, kRate / 2);  // half a second
        // The object pointers are filled in when the scene is built, so they are usable only after
        // LoadNow below.
        engine.scenes.Register("room", [this](Scene& s) {
            ears = s.CreateObject("Ears");
            ears->AddComponent<AudioListener>();
            speaker = s.CreateObject("Speaker");
            speaker->transform.localPosition = {3, 0, 0};
            source = speaker->AddComponent<AudioSource>();
            source->clip = &tone;
        });
        engine.scenes.LoadNow(0);
    }
    void Run(double seconds) {
        // Rounds to the nearest frame count, since cutting off could lose a frame when the product
        // lands just under a whole number.
        for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) engine.Frame(1.0 / 60.0);
    }
};

TEST_F(SoundRoom, PlayEndsOnTheFrameClockAndLoopsDoNot) {
    source->Play();
    // The tone lasts 0.5 s, so it is checked on either side of its end, at 0.4 s and 0.6 s.
    Run(0.4);
    EXPECT_TRUE(source->isPlaying());
    Run(0.2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(mixer.voiceCount(), 0u);

    source->loop = true;
    source->Play();
    Run(2.0);
    EXPECT_TRUE(source->isPlaying());
    engine.time.timeScale = 0;  // pausing the game does not pause the sound
    Run(1.0);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundRoom, SwitchingTheObjectOffOrDestroyingItStopsItsOneShotsToo) {
    source->PlayOneShot(&tone);
    source->loop = true;
    source->Play();
    Run(0.1);
    EXPECT_EQ(mixer.voiceCount(), 2u);
    speaker->SetActive(false);
    // Only 0.15 s has passed since the one-shot began, so it can't have run out by itself:
    // switching the object off stopped it.
    Run(0.05);
    EXPECT_EQ(mixer.voiceCount(), 0u);

    speaker->SetActive(true);
    source->PlayOneShot(&tone);
    Run(0.05);
    // Just the new one-shot counts: switching the object back on does not bring the earlier loop
    // back.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    engine.scene()->Destroy(speaker);
    Run(0.05);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(SoundRoom, PositionalSoundMovesBetweenChannelsAsTheSourceMoves) {
    source->spatial = true;
    source->loop = true;
    source->Play();
    // Frames must run after each move before rendering, so that the mixer gets the new positions.
    Run(0.05);
    Block right = Render(mixer, 512);
    EXPECT_GT(right.Energy(1), 4.0 * right.Energy(0));

    speaker->transform.localPosition = {-3, 0, 0};
    Run(0.05);
    Render(mixer, 512);  // the glide to the new gains
    Block left = Render(mixer, 512);
    EXPECT_GT(left.Energy(0), 4.0 * left.Energy(1));

    // Turning the listener round puts it back on the right.
    ears->transform.SetLocalEulerAngles({0, 180, 0});
    Run(0.05);
    Render(mixer, 512);
    Block turned = Render(mixer, 512);
    EXPECT_GT(turned.Energy(1), 4.0 * turned.Energy(0));

    // Far away it is quieter than close by.
    speaker->transform.localPosition = {0, 0, 12};
    Run(0.05);
    Render(mixer, 512);
    // The source went from 3 to 12 units away and now lies in line with the listener, so either
    // channel would do. An energy ratio of 0.2 asks for a level below about 0.45 of the earlier
    // one.
    EXPECT_LT(Render(mixer, 512).Energy(0), 0.2 * turned.Energy(1));
}

}  // namespace
}  // namespace nl
