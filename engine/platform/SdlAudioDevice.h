#pragma once
// The sound card: an SDL2 audio device whose callback pulls stereo floats from the mixer.
// When no device can be opened (no sound card, SDL_AUDIODRIVER naming a driver that does
// not work) it says so in one log line and leaves the mixer on the engine's frame clock,
// so the game runs the same, silently.
#include <string>

namespace nl {

class AudioMixer;

class SdlAudioDevice {
public:
    explicit SdlAudioDevice(AudioMixer& mixer) : mixer_(mixer) {}
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the default output at about `sampleRate` (the device may pick another; the
    // mixer follows it) and starts playing. Returns false on the silent fallback.
    bool Open(int sampleRate = 44100, int bufferFrames = 1024);
    void Close();
    // Going to the background stops the device; coming back starts it again.
    void SetPaused(bool paused);

    bool isOpen() const { return device_ != 0; }
    const std::string& driver() const { return driver_; }
    int sampleRate() const { return rate_; }

private:
    static void Callback(void* user, unsigned char* stream, int bytes);

    AudioMixer& mixer_;
    unsigned device_ = 0;
    bool subsystem_ = false;
    std::string driver_;
    int rate_ = 0;
};

}  // namespace nl
