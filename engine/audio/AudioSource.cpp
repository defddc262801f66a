#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace nl {

AudioOutput* AudioOutput::current = nullptr;

static double Now(const AudioSource& s) {
    return s.gameObject && s.gameObject->scene() ? s.gameObject->scene()->engine().time.unscaledTime : 0.0;
}

// The output applies the source's live volume, pitch and mute on top of the voice's own
// factors, so the voice is started even when muted: unmuting later makes it heard.
void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
    if (!c || !gameObject || !gameObject->activeInHierarchy()) return;
    history.push_back({c->name, true, Now(*this)});
    if (AudioOutput::current) AudioOutput::current->Start(*c, volumeScale, 1.0f, false, this);
}

void AudioSource::Play() {
    if (!gameObject || !gameObject->activeInHierarchy()) return;
    Stop();
    playing_ = true;
    playStarted = Now(*this);
    history.push_back({clip ? clip->name : "", false, playStarted});
    if (clip && AudioOutput::current) voice = AudioOutput::current->Start(*clip, 1.0f, 1.0f, loop, this);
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
    // The scene's audio system keeps the output's listener and voices up to date.
    if (gameObject && gameObject->scene()) gameObject->scene()->System<AudioSystem>();
    if (playOnAwake) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
    if (AudioOutput::current) AudioOutput::current->StopSource(this);
}

void AudioSource::OnDestroyed() {
    voice = 0;
    playing_ = false;
    if (AudioOutput::current) AudioOutput::current->StopSource(this);
}

}  // namespace nl
