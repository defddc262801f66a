/*
 * Switches the sound object on during a stay in "Door27", only while it is inactive, so repeated
 * stay calls change nothing.
 */
#include "game/chapters/bblock/CameraSound.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace nl {

void CameraSound::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Door27") && CameraSoundSource && !CameraSoundSource->activeSelf())
        CameraSoundSource->SetActive(true);
}

}  // namespace nl
