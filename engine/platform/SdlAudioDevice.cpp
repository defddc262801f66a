#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace nl {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

void SdlAudioDevice::Callback(void* user, unsigned char* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    self->mixer_.Render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

bool SdlAudioDevice::Open(int sampleRate, int bufferFrames) {
    Close();
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else {
        subsystem_ = true;
        SDL_AudioSpec want{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = Uint16(bufferFrames);
        want.callback = &SdlAudioDevice::Callback;
        want.userdata = this;
        SDL_AudioSpec got{};
        // Format and channels are converted by SDL if the card wants others; the rate is
        // taken as the card gives it and the mixer resamples to it.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (device_ == 0) {
            why = SDL_GetError();
        } else {
            rate_ = got.freq;
            const char* d = SDL_GetCurrentAudioDriver();
            driver_ = d ? d : "";
        }
    }
    if (device_ == 0) {
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        LogWarning("audio: no sound device (" + why + "); the game runs silent");
        mixer_.SetFrameClock(true);
        return false;
    }
    mixer_.SetFrameClock(false);
    mixer_.SetSampleRate(rate_);
    LogInfo("audio: " + driver_ + " device at " + std::to_string(rate_) + " Hz");
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_) {
        // Closing waits for a running callback, so the mixer is not in use afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        mixer_.SetFrameClock(true);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace nl
