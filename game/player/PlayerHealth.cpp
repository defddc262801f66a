/*
 * Trigger contacts lower the health kept in PlayerPrefHealt, and a contact that finds or leaves it
 * at 0 or below raises the death view. From there the player either reloads the scene or is
 * revived, which undoes the view and starts a short spell without damage. The flags resurectBool
 * and deadSoundBool carry state between the handlers and the timed routines.
 */
#include "game/player/PlayerHealth.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/player/PlayerPrefHealt.h"

namespace nl {

void PlayerHealth::OnTriggerEnter(Collider& other) {
    if (!pphs) return;
    if (other.CompareTag("ZombieAttack") || other.CompareTag("zombiealt") || other.CompareTag("zombie")) {
        // From 100 the hits leave 82, 64, 46, 28, 10 and then -8, so the sixth one kills; from the
        // 50 given on revival it is the third.
        if (pphs->PlayerHealt > 0 && !resurectBool) {
            pphs->PlayerHealt -= kHitDamage;
            if (sesKaynak) sesKaynak->PlayOneShot(playerHitSound);
            if (hitPanim) hitPanim->SetBool("phit", true);
        }
        // Tested outside the damage branch, so health emptied by other means still leads to the
        // death view on the next contact.
        if (pphs->PlayerHealt <= 0) DeathView();
    }
    // Touching this only empties the health; the death view waits for the next hit.
    if (other.CompareTag("NL_LMBV")) pphs->PlayerHealt = 0;
}

void PlayerHealth::OnTriggerExit(Collider&) {
    if (hitPanim) hitPanim->SetBool("phit", false);
}

void PlayerHealth::DeathView() {
    dead = true;
    // Brings an overshoot such as -8 back to 0 before LateUpdate prints it.
    pphs->PlayerHealt = 0;
    if (mainCam) mainCam->SetActive(false);
    if (deadCam) deadCam->SetActive(true);
    if (DeadBloodImage) DeadBloodImage->SetBool("dead", true);
    if (deadSound) deadSound->SetActive(true);
    if (GameOverPanel) GameOverPanel->SetActive(true);
    if (deadSoundBool) StartRoutine(GameOverPanelIE(), "GameOverPanelIE");
}

Routine PlayerHealth::GameOverPanelIE() {
    co_await Wait(1);
    if (sesKaynak) sesKaynak->PlayOneShot(GameOverSound);
    deadSoundBool = false;
}

void PlayerHealth::LateUpdate() {
    if (healthText && pphs) healthText->text = std::to_string(pphs->PlayerHealt) + "%";
}

void PlayerHealth::TekrarOyna() { scenes().LoadScene(scene().name()); }

void PlayerHealth::resurrectVoid() {
    dead = false;
    if (pphs) pphs->PlayerHealt = 50;
    if (deadCam) deadCam->SetActive(false);
    if (mainCam) mainCam->SetActive(true);
    if (GameOverPanel) GameOverPanel->SetActive(false);
    if (deadSound) deadSound->SetActive(false);
    // The blood overlay clears with the rest of the death view.
    if (DeadBloodImage) DeadBloodImage->SetBool("dead", false);
    // Raised before the routine starts; resurrectIE lowers it a second later, and until then
    // contacts take no health.
    resurectBool = true;
    // One value fills all four channels, so the picture is dimmed and made see-through alike, at
    // about 0.31.
    if (resurrectImage) resurrectImage->color = glm::vec4(80.0f / 255.0f);
    if (resurrectButton) resurrectButton->interactable = false;
    StartRoutine(resurrectIE(), "resurrectIE");
}

Routine PlayerHealth::resurrectIE() {
    co_await Wait(1);
    resurectBool = false;
}

}  // namespace nl
