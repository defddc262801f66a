#include "game/chapters/roof/Roof.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"

namespace nl {

// The hut's and the fence's doors show their hand buttons without a caption.
void Roof::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Door1")) Show(KulubeDoorHand, true);
    if (other.CompareTag("Door7")) Show(FenceDoorHand, true);
    if (other.CompareTag("Door6")) Show(FenceDoorHand2, true);
}

void Roof::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes the fence and the hut, which are no zones
    for (GameObject* b : {KulubeDoorHand, FenceDoorHand, FenceDoorHand2}) Show(b, false);
    if (ActionText) ActionText->text.clear();
}

void Roof::KulubeDoorVoid() {
    Show(KulubeDoorHand, false);
    if (sesKaynak && lockedDoorSound) sesKaynak->PlayOneShot(lockedDoorSound);
}

void Roof::FenceDoor1Void() {
    if (FenceDoorInt != 0) return;  // its creatures come out once
    for (GameObject* c : Creature) Show(c, true);
    if (FenceDoor1Anim) FenceDoor1Anim->SetBool("fdo", true);
    Show(FenceDoor1Collider1, false);
    Show(FenceDoorHand, false);
    FenceDoorInt = 1;
    if (sesKaynak && fenceDoorSound) sesKaynak->PlayOneShot(fenceDoorSound);
}

void Roof::FenceDoor2Void() {
    if (FenceDoor2Anim) FenceDoor2Anim->SetBool("fdo", true);
    Show(FenceDoor1Collider2, false);
    Show(FenceDoorHand2, false);
    if (sesKaynak && fenceDoorSound) sesKaynak->PlayOneShot(fenceDoorSound);
}

}  // namespace nl
