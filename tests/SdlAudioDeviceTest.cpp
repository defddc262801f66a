// The sound card side: with a driver that works the device pulls mixed sound on its own
// thread; with none it says so once and the mixer runs silently on the frame clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAudioDevice.h"

namespace nl {
namespace {

struct AudioDriver {
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(SdlAudioDevice, WithNoWorkingDriverItSaysSoOnceAndRunsOnTheFrameClock) {
    AudioDriver driver("no-such-driver");
    std::vector<std::string> lines;
    LogSink old = SetLogSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    AudioMixer mixer;
    {
        SdlAudioDevice device(mixer);
        EXPECT_FALSE(device.Open());
        EXPECT_FALSE(device.isOpen());
    }
    SetLogSink(old);
    EXPECT_TRUE(mixer.frameClock());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no sound device"), std::string::npos);
}

TEST(SdlAudioDevice, AnOpenDevicePullsFromTheMixerOnItsOwnThread) {
    AudioDriver driver("dummy");  // real-time callback, output dropped: works with no sound card
    AudioMixer mixer;
    SdlAudioDevice device(mixer);
    ASSERT_TRUE(device.Open(48000, 512));
    EXPECT_FALSE(mixer.frameClock());
    EXPECT_EQ(mixer.sampleRate(), device.sampleRate());

    AudioClip clip;
    clip.samples.assign(2000, 0.25f);
    unsigned v = mixer.Start(clip, 1.0f, 1.0f, false, nullptr);
    // The callback runs on its own; give it a generous while to get through the clip.
    for (int i = 0; i < 300 && mixer.VoicePlaying(v); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(mixer.VoicePlaying(v));
    EXPECT_GT(mixer.framesRendered(), 0u);

    device.Close();
    EXPECT_TRUE(mixer.frameClock());
    uint64_t after = mixer.framesRendered();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(mixer.framesRendered(), after);
}

}  // namespace
}  // namespace nl
