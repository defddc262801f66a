/*
 * Mixes the playing clips into blocks of interleaved stereo floats. Start adds a voice, Update
 * refreshes the target gains and pitch of the voices not stopping, and Render glides to those
 * targets while summing samples; Advance moves the voices on by the same steps with no output.
 * StopVoice and StopSource only mark a voice, and the next block rendered or advanced drops it.
 * The voice list is read and changed under mutex_. Voices hold plain pointers, so a clip must
 * outlive its voices and a source must stay valid until StopSource or StopAll.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace nl {

// The floor of 8000 also keeps rate_ above zero, since Render and Advance divide by it.
AudioMixer::AudioMixer(int sampleRate) : rate_(std::max(8000, sampleRate)) {}

AudioMixer::~AudioMixer() { Uninstall(); }

void AudioMixer::Install() { current = this; }

void AudioMixer::Uninstall() {
    // A mixer that another has replaced leaves the newer one installed when it is destroyed.
    if (current != this) return;
    // Sources of the scene would otherwise talk to an output that no longer listens.
    StopAll();
    current = nullptr;
}

int AudioMixer::sampleRate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

void AudioMixer::SetSampleRate(int hz) {
    std::lock_guard lock(mutex_);
    rate_ = std::max(8000, hz);
}

void AudioMixer::SetMasterVolume(float v) {
    std::lock_guard lock(mutex_);
    master_ = std::max(0.0f, v);
}

// Gain falls as minDistance / distance, then fades linearly to zero over the last quarter. With
// distances 1 and 20, a source at 17.5 gets 1 / 17.5 times (20 - 17.5) / 5, about 0.029. When both
// distances are equal the fade branch is never reached, so its divisor cannot be zero.
AudioMixer::Gains AudioMixer::Spatial(const glm::vec3& position, const glm::vec3& listener, const glm::quat& listenerRotation,
                                      float minDistance, float maxDistance) {
    glm::vec3 rel = position - listener;
    float d = glm::length(rel);
    float minD = std::max(minDistance, 1e-3f);
    float maxD = std::max(maxDistance, minD);
    float att = d <= minD ? 1.0f : minD / d;
    // The last quarter before maxDistance fades to silence, so walking out of range is
    // smooth rather than a cut.
    float fadeStart = std::max(minD, maxD * 0.75f);
    if (d >= maxD)
        att = 0.0f;
    else if (d > fadeStart)
        att *= (maxD - d) / (maxD - fadeStart);
    float pan = 0.0f;
    if (d > 1e-4f) pan = std::clamp(glm::dot(rel, listenerRotation * glm::vec3(1, 0, 0)) / d, -1.0f, 1.0f);
    // Sound from one side still reaches the far ear, a little quieter.
    pan *= 0.85f;
    // Straight ahead both ears get the full level. Fully to the right, pan is 0.85: the right is
    // capped at 1 and the left drops to sqrt(0.15), about 0.39.
    return {att * std::min(1.0f, std::sqrt(1.0f - pan)), att * std::min(1.0f, std::sqrt(1.0f + pan))};
}

// Expects mutex_ to be held, as Start and Update do. Without a source, or with no listener set,
// the sound plays equally in both ears.
void AudioMixer::Target(Voice& v) const {
    float vol = v.volume;
    float pitch = v.pitch;
    Gains g{1.0f, 1.0f};
    if (const AudioSource* s = v.source) {
        vol = s->mute ? 0.0f : vol * std::max(0.0f, s->volume);
        pitch *= s->pitch;
        if (s->spatial && hasListener_ && s->gameObject)
            g = Spatial(s->gameObject->transform.position(), listenerPos_, listenerRot_, s->minDistance, s->maxDistance);
    }
    // A pitch of zero or below holds the voice in place, so even a one-shot does not end until it
    // is stopped or raised again.
    v.livePitch = std::clamp(pitch, 0.0f, 8.0f);
    v.targetL = vol * g.left;
    v.targetR = vol * g.right;
}

// Returns the voice's id, or 0 when nothing was started. Refusing empty clips here lets Render
// read the first sample and wrap by the length without checking.
unsigned AudioMixer::Start(const AudioClip& clip, float volume, float pitch, bool loop, const AudioSource* source) {
    if (clip.samples.empty() || clip.sampleRate <= 0) return 0;
    std::lock_guard lock(mutex_);
    if (voices_.size() >= kMaxVoices) {
        // Full: the oldest one-shot makes room; looping voices are never cut.
        auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        if (it == voices_.end()) {
            LogWarning("audio: all " + std::to_string(kMaxVoices) + " voices loop; \"" + clip.name + "\" not played");
            return 0;
        }
        voices_.erase(it);
    }
    Voice v;
    v.id = nextId_++;
    // When the counter wraps, 0 is skipped because it means "not played".
    if (nextId_ == 0) nextId_ = 1;
    v.clip = &clip;
    v.source = source;
    v.volume = std::max(0.0f, volume);
    v.pitch = pitch;
    v.loop = loop;
    Target(v);
    // The first block starts at its level: a ramp from silence would blunt every attack.
    v.gainL = v.targetL;
    v.gainR = v.targetR;
    voices_.push_back(v);
    return v.id;
}

void AudioMixer::StopVoice(unsigned id) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.id == id) v.stopping = true;
}

bool AudioMixer::VoicePlaying(unsigned id) const {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.id == id) return !v.stopping;
    return false;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex_);
    // Dropped at once: the sources and clips may be going away.
    voices_.clear();
}

void AudioMixer::StopSource(const AudioSource* source) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.source == source) {
            v.stopping = true;
            v.source = nullptr;  // Render never reads it, but Update must not either
        }
}

void AudioMixer::SetListener(const glm::vec3& position, const glm::quat& rotation) {
    std::lock_guard lock(mutex_);
    hasListener_ = true;
    listenerPos_ = position;
    listenerRot_ = rotation;
}

void AudioMixer::ClearListener() {
    std::lock_guard lock(mutex_);
    hasListener_ = false;
}

void AudioMixer::SetPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

void AudioMixer::Update() {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (!v.stopping) Target(v);
}

void AudioMixer::Render(float* out, int frames) {
    if (frames <= 0) return;
    // Cleared before the pause check, so a paused mixer delivers silence.
    std::fill(out, out + size_t(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    if (paused_) return;  // the voices wait where they are
    const float invFrames = 1.0f / float(frames);
    for (auto& v : voices_) {
        const std::vector<float>& s = v.clip->samples;
        const size_t n = s.size();
        // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by
        // 0.5.
        const double step = double(v.clip->sampleRate) * v.livePitch / rate_;
        const float toL = v.stopping ? 0.0f : v.targetL;
        const float toR = v.stopping ? 0.0f : v.targetR;
        const float dL = (toL - v.gainL) * invFrames, dR = (toR - v.gainR) * invFrames;
        float gl = v.gainL, gr = v.gainR;
        double pos = v.position;
        bool ended = false;
        for (int i = 0; i < frames; ++i) {
            size_t k = size_t(pos);
            float f = float(pos - double(k));
            float a = s[k];
            // The last sample blends into the first when looping, otherwise into silence.
            float b = k + 1 < n ? s[k + 1] : (v.loop ? s[0] : 0.0f);
            float x = a + (b - a) * f;
            gl += dL;
            gr += dR;
            out[2 * i] += x * gl;
            out[2 * i + 1] += x * gr;
            pos += step;
            if (pos >= double(n)) {
                if (!v.loop) {
                    ended = true;
                    break;
                }
                // A remainder, not one subtraction, because a step can be longer than a very short
                // clip.
                pos = std::fmod(pos, double(n));
            }
        }
        v.position = pos;
        // Set to the exact target so rounding in the ramp does not build up from block to block.
        v.gainL = toL;
        v.gainR = toR;
        if (ended || v.stopping) v.clip = nullptr;  // dropped below
    }
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; }), voices_.end());
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
    rendered_ += uint64_t(frames);
}

void AudioMixer::Advance(double seconds) {
    if (seconds <= 0 || paused_) return;
    // The fraction of a frame is carried over: at 22050 Hz, steps of 1/60 s are 367.5 frames,
    // giving 367 and then 368. Paused time is not made up later.
    advanceCarry_ += seconds * sampleRate();
    long frames = long(advanceCarry_);
    advanceCarry_ -= double(frames);
    // Nobody hears this mix: each voice is moved on as Render's blocks would move it
    // (ending, looping, a stopping voice gone after its block) without making samples.
    constexpr long kBlock = 1024;
    std::lock_guard lock(mutex_);
    while (frames > 0) {
        const long n = std::min(frames, kBlock);
        for (auto& v : voices_) {
            const double length = double(v.clip->samples.size());
            const double step = double(v.clip->sampleRate) * v.livePitch / rate_;
            const double end = v.position + double(n) * step;
            // A null clip marks the voice for removal after the loop, as in Render.
            if (end >= length && !v.loop) v.clip = nullptr;
            else v.position = end >= length ? std::fmod(end, length) : end;
            v.gainL = v.stopping ? 0.0f : v.targetL;
            v.gainR = v.stopping ? 0.0f : v.targetR;
            if (v.stopping) v.clip = nullptr;
        }
        voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; }), voices_.end());
        rendered_ += uint64_t(n);
        frames -= n;
    }
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

uint64_t AudioMixer::framesRendered() const {
    std::lock_guard lock(mutex_);
    return rendered_;
}

}  // namespace nl
