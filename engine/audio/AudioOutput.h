#pragma once
// Where sound sources send their requests. The platform installs a real mixer; headless
// runs have none (sources only record) or a silent one.
#include <atomic>

#include <glm/glm.hpp>

namespace nl {

struct AudioClip;
class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a voice; returns its id (0 when nothing plays). `volume` and `pitch` are the
    // voice's own factors. With a source, the source's volume, pitch, mute and position
    // apply on top of them for as long as the voice plays, so fading a source's volume
    // fades what it is playing. The clip must outlive the voice.
    virtual unsigned Start(const AudioClip& clip, float volume, float pitch, bool loop, const AudioSource* source) = 0;
    virtual void StopVoice(unsigned voice) = 0;
    virtual bool VoicePlaying(unsigned voice) const = 0;
    virtual void StopAll() = 0;
    // Stops every voice of the source (its one-shots too): the source was switched off or
    // is going away, and no voice may refer to it after this.
    virtual void StopSource(const AudioSource* source) {}
    // Holds every voice where it is (silence) until resumed, as while an advert shows.
    virtual void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // The installed output, or null. Set by the platform layer.
    static AudioOutput* current;

protected:
    std::atomic<bool> paused_{false};  // read by a device thread too
};

}  // namespace nl
