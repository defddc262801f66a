/*
 * Runs the vent chapter from trigger zones: entering a zone picks a step by its tag, switches
 * scene objects and, for the longer steps, starts a routine that spaces its effects out with
 * waits. Two fields decide what may still happen. ghostgirlint closes the way back once it is 1,
 * and leaving_ is raised by whichever exit comes first, after which the enter and stay handlers
 * and VentExitVoid do nothing. Both exits enable the progress behaviours before the next scene is
 * loaded.
 */
#include "game/chapters/vent/VentScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/ChapterTable.h"
#include "game/chapters/ChapterExit.h"
#include "game/meta/Basarimlar.h"
#include "game/player/CharacterControl.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/shell/MouseSensivity.h"

namespace nl {

// ---------------------------------------------------------------- the start

// No weapon comes into the shaft: the fire and reload buttons go.
void VentScript::VentStartVoid() {
    for (size_t i = 0; i < 3; ++i) Show(FireButtons[i], false), Show(ReloadButtons[i], false);
}

// ---------------------------------------------------------------- zones

// Each event zone answers once: it is switched off as it is used.
void VentScript::OnTriggerEnter(Collider& other) {
    if (leaving_) return;
    const std::string& t = other.tag();
    if (t == "Door12") {
        Show(BlackGhostStartSound, true);
        if (FlahsLightAnim) FlahsLightAnim->SetBool("flash", true);
        Show(GhostStartCollider, false);
        StartRoutine(GhostStartSourceIE(), "GhostStartSourceIE");
    } else if (t == "Door13") {
        StartRoutine(BlackGhostIE(), "BlackGhostIE");
        Show(GhostCollider, false);
    } else if (t == "Door14") {
        Show(HororGirl, true);
        Show(BlackGhostStartSound, false);
        // From here both the stay handler and VentExitVoid refuse the way back, so the hand is
        // hidden below in case it is still showing.
        ghostgirlint = 1;
        Show(HorrorGirlCollider, false);
        Show(VentExitHand, false);
    } else if (t == "Door15") {
        Show(VentSound, true);
        Show(VentSoundCollider, false);
    } else if (t == "Door16") {
        // Raised before the routine starts, so no other zone and no press of the way back can cut
        // in during the fall.
        leaving_ = true;
        Show(VentExitHand, false);
        StartRoutine(VentCutSceneIE(), "VentCutSceneIE");
        Show(VentCutSceneCollider, false);
    }
}

void VentScript::OnTriggerStay(Collider& other) {
    if (leaving_) return;
    if (other.CompareTag("Door17") && ghostgirlint == 0) Show(VentExitHand, true);
}

void VentScript::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes the duct's walls, which are no zones
    Show(VentExitHand, false);
}

// ---------------------------------------------------------------- the ghosts

Routine VentScript::GhostStartSourceIE() {
    // The volume climbs one step every 0.3 s, from 0.1 at 0.3 s to 0.5 at 1.5 s.
    co_await Wait(0.3);
    for (float v : {0.1f, 0.2f, 0.3f, 0.4f}) {
        if (GhostastartSource) GhostastartSource->volume = v;
        co_await Wait(0.3);
    }
    if (GhostastartSource) GhostastartSource->volume = 0.5f;
}

Routine VentScript::BlackGhostIE() {
    // The ghost is visible from 0.1 s to 2.1 s, and its sound comes on halfway, at 1.1 s.
    co_await Wait(0.1);
    Show(BlackGhost, true);
    co_await Wait(1.0);
    Show(BlackGhostSound, true);
    co_await Wait(1.0);
    Show(BlackGhost, false);
}

// ---------------------------------------------------------------- the way back

void VentScript::VentExitVoid() {
    // Once the girl has shown up the way back is closed, and a way out runs only once.
    if (leaving_ || ghostgirlint != 0) return;
    // Set at once, so a second press during the wait cannot start another exit.
    leaving_ = true;
    StartRoutine(Leave(*this, {Chapter::Basement1, 0.1, 1.5, nullptr, [this] {
                                   Show(VentExitCollider, false);
                                   Show(VentExitHand, false);
                                   Enable(ms, true);
                                   Enable(mss, true);
                                   Enable(bs, true);
                               }},
                       LoadingPanel, nullptr),
                 "VentExitIE");
}

// ---------------------------------------------------------------- the fall

Routine VentScript::VentCutSceneIE() {
    co_await Wait(0.01);
    // Halted before it is disabled, so that the player does not enter the cutscene still moving.
    if (ccs) {
        ccs->StandStill();
        ccs->enabled = false;
    }
    // Enabled at the start, so they have the whole cutscene, nearly eight seconds, to commit
    // progress before the next scene loads.
    Enable(ms, true);
    Enable(mss, true);
    Enable(bs, true);
    Enable(pphs, true);
    Enable(PlayerCam, false);
    Show(CutSceneChild, true);
    Show(HudControls, false);
    Show(PlayerFlashLight, false);
    Show(HororGirl, false);
    Show(PlayerWalkSound, false);
    co_await Wait(0.5);
    Show(VentCutSceneCollider, false);
    co_await Wait(3.5);
    // Counted from the start, the vent sounds at about 4.0 s, the grate gives way at 4.9, the blow
    // lands at 5.4, the ears ring at 5.9 and the next scene loads at 7.9.
    if (SesKaynak && VentOpenSound) SesKaynak->PlayOneShot(VentOpenSound);
    co_await Wait(0.9);
    if (VentAnim) VentAnim->SetBool("vo", true);
    if (SesKaynakBreath) SesKaynakBreath->Stop();  // the breathing stops with the fall
    co_await Wait(0.5);
    if (SesKaynak) {
        if (ManFailinOnGround) SesKaynak->PlayOneShot(ManFailinOnGround);
        if (ManHit) SesKaynak->PlayOneShot(ManHit);
    }
    Show(CutSceneEndPANEL, true);
    co_await Wait(0.5);
    if (SesKaynak && PLayerEarRing) SesKaynak->PlayOneShot(PLayerEarRing);
    co_await Wait(2.0);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::Dream).scene);
}

}  // namespace nl
