#pragma once
// The software mixer behind every sound of the game. Sources start voices on the main
// thread; a device (or, with none, the engine's frames) pulls mixed stereo from Render.
//
// Threads: Start, StopVoice, StopSource, StopAll, SetListener and Update run on the main
// thread; Render may run on the audio device's thread. One mutex guards the voice list and
// Render holds it only while it mixes one block. Render never touches a source: Update
// reads the sources' live volume, pitch, mute and position on the main thread and hands
// the voices target gains, which Render ramps to over the block (no clicks on changes).
#include <cstdint>
#include <mutex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioOutput.h"

namespace nl {

class AudioMixer : public AudioOutput {
public:
    explicit AudioMixer(int sampleRate = 44100);
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Becomes (or stops being) AudioOutput::current. Uninstalling stops every voice.
    void Install();
    void Uninstall();
    // The output's frame rate; the device sets the rate it got before it starts pulling.
    int sampleRate() const;
    void SetSampleRate(int hz);
    void SetMasterVolume(float v);

    unsigned Start(const AudioClip& clip, float volume, float pitch, bool loop, const AudioSource* source) override;
    void StopVoice(unsigned voice) override;
    bool VoicePlaying(unsigned voice) const override;
    void StopAll() override;
    void StopSource(const AudioSource* source) override;
    void SetPaused(bool paused) override;

    // Where the ears are; positional sources pan and fade relative to it. Without a
    // listener they play as flat sources.
    void SetListener(const glm::vec3& position, const glm::quat& rotation);
    void ClearListener();
    // Main thread, once a frame: follows the sources' live volume, pitch, mute and position.
    void Update();

    // Mixes `frames` stereo frames (interleaved left, right) into out, overwriting it, and
    // advances every voice. Voices that reach their end are dropped.
    void Render(float* out, int frames);

    // With no device the engine's frames drive the mix: Advance moves the voices on by the
    // given seconds as Render would, without mixing, so voices end when they would have
    // been heard ending.
    void SetFrameClock(bool on) { frameClock_ = on; }
    bool frameClock() const { return frameClock_; }
    void Advance(double seconds);

    size_t voiceCount() const;
    uint64_t framesRendered() const;
    static constexpr size_t kMaxVoices = 64;

    // The left and right gains of a positional source at `position` for a listener at
    // `listener`, facing along its rotation's +Z with +X to its right.
    struct Gains {
        float left, right;
    };
    static Gains Spatial(const glm::vec3& position, const glm::vec3& listener, const glm::quat& listenerRotation,
                         float minDistance, float maxDistance);

private:
    struct Voice {
        unsigned id = 0;
        const AudioClip* clip = nullptr;
        const AudioSource* source = nullptr;
        double position = 0;  // in clip samples
        float volume = 1, pitch = 1;  // the voice's own factors
        float livePitch = 1;          // with the source's pitch, as Render uses it
        bool loop = false;
        bool stopping = false;        // fades out over the next block, then goes
        float gainL = 0, gainR = 0;   // what the last block ended at
        float targetL = 0, targetR = 0;
    };
    void Target(Voice& v) const;  // sets the targets from the source (lock held)

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    unsigned nextId_ = 1;
    int rate_;
    float master_ = 1.0f;
    bool hasListener_ = false;
    glm::vec3 listenerPos_{0.0f};
    glm::quat listenerRot_{1.0f, 0.0f, 0.0f, 0.0f};
    bool frameClock_ = false;
    double advanceCarry_ = 0;
    uint64_t rendered_ = 0;
};

}  // namespace nl
