#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace nl {

AudioOutput* AudioOutput::current = nullptr;

static double Now(const AudioSource& s) {
    return s.gameObject && s.gameObject->scene() ? s.gameObject->scene()->engine().time.unscaledTime : 0.0;
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (!c || !gameObject || !gameObject->activeInHierarchy()) return;
    history.push_back({c->name, true, Now(*this)});
    if (AudioOutput::current && !mute) AudioOutput::current->Start(*c, volume * volumeScale, pitch, false, this);
}

void AudioSource::Play() {
    if (!gameObject || !gameObject->activeInHierarchy()) return;
    Stop();
    playing_ = true;
    playStarted = Now(*this);
    history.push_back({clip ? clip->name : "", false, playStarted});
    if (clip && AudioOutput::current && !mute) voice = AudioOutput::current->Start(*clip, volume, pitch, loop, this);
}

void AudioSource::Stop() {
    if (voice && AudioOutput::current) AudioOutput::current->StopVoice(voice);
    voice = 0;
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (voice && AudioOutput::current) return AudioOutput::current->VoicePlaying(voice);
    // Without an output, a source plays for the clip's length (or for ever when looping).
    if (!clip) return false;
    return loop || Now(*this) - playStarted < clip->length() / std::max(0.01f, pitch);
}

size_t AudioSource::PlayCount(const std::string& clipName) const {
    size_t n = 0;
    for (auto& r : history) n += r.clip == clipName;
    return n;
}

void AudioSource::OnActivated() {
    if (playOnAwake) Play();
}

void AudioSource::OnDeactivated() { Stop(); }

}  // namespace nl
