#pragma once
// Where sound sources send their requests. The platform installs a real mixer; headless
// runs have none (sources only record) or a silent one.
#include <glm/glm.hpp>

namespace nl {

struct AudioClip;
class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a voice; returns its id (0 when nothing plays).
    virtual unsigned Start(const AudioClip& clip, float volume, float pitch, bool loop, const AudioSource* source) = 0;
    virtual void StopVoice(unsigned voice) = 0;
    virtual bool VoicePlaying(unsigned voice) const = 0;
    virtual void StopAll() = 0;

    // The installed output, or null. Set by the platform layer.
    static AudioOutput* current;
};

}  // namespace nl
