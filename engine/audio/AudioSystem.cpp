/*
 * Keeps listeners in the order they were switched on and drives the installed mixer once per late
 * update. The listener is set before the mixer's Update, which computes gains from it, and Advance
 * comes last so that it renders with those gains.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nl {

void AudioSystem::AddListener(AudioListener* l) {
    // Removing it first avoids a duplicate and moves a listener that is switched on again to the
    // end, where listener() looks first.
    RemoveListener(l);
    listeners_.push_back(l);
}

void AudioSystem::RemoveListener(AudioListener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

AudioListener* AudioSystem::listener() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
        if ((*it)->enabled) return *it;
    return nullptr;
}

void AudioSystem::OnLateUpdate(Scene& scene) {
    auto* mixer = dynamic_cast<AudioMixer*>(AudioOutput::current);
    if (!mixer) return;
    if (AudioListener* l = listener())
        mixer->SetListener(l->gameObject->transform.position(), l->gameObject->transform.rotation());
    else
        mixer->ClearListener();
    mixer->Update();
    if (mixer->frameClock()) mixer->Advance(scene.engine().time.unscaledDeltaTime);
}

}  // namespace nl
