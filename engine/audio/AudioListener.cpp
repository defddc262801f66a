/*
 * Enters the listener in its scene's AudioSystem on activation and takes it out on deactivation or
 * destruction, since the system holds plain pointers.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nl {

void AudioListener::OnActivated() {
    if (gameObject && gameObject->scene()) gameObject->scene()->System<AudioSystem>().AddListener(this);
}

void AudioListener::OnDeactivated() {
    if (gameObject && gameObject->scene())
        if (auto* s = gameObject->scene()->FindSystem<AudioSystem>()) s->RemoveListener(this);
}

void AudioListener::OnDestroyed() { OnDeactivated(); }

}  // namespace nl
