/*
 * Runs the nightmare as timed coroutines, set off by the continue callback, by trigger zones and
 * by on-screen buttons. Staying in a door zone or Jane's zone shows a hand button whose handler
 * does the action, while Door3 has no button and starts the shooting at once. Each cut scene swaps
 * the player's camera and control for its own camera, then waits out fixed times that have to
 * agree with the camera paths built in NightmareScene::Build.
 */
#include "game/chapters/nightmare/Dream.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/meta/Basarimlar.h"
#include "game/player/CharacterControl.h"
#include "game/shell/DilNumber.h"
#include "game/text/NightmareText.h"

namespace nl {

void Dream::Start() { StartRoutine(UIFalse(), "UIFalse"); }

// DreamStartIE turns the stick and the look area back on about twelve seconds after it begins, so
// this hide has to land before that.
Routine Dream::UIFalse() {
    co_await Wait(2.0);
    ShowUI(false, 0, 11);
}

// Both ends are included: 9 to 10 touches two entries, 0 to 11 all twelve.
void Dream::ShowUI(bool shown, size_t from, size_t to) {
    for (size_t i = from; i <= to && i < UI.size(); ++i) Show(UI[i], shown);
}

// The player's own view and legs, off while a cut scene's camera shows.
void Dream::PlayerView(bool on) {
    if (ccs) {
        if (!on) ccs->StandStill();
        ccs->enabled = on;
    }
    Enable(PlayerCam, on);
}

// ---------------------------------------------------------------- the wake-up

void Dream::DreamStartVoid() {
    if (started_) return;  // the wake-up plays once
    started_ = true;
    StartRoutine(DreamStartIE(), "DreamStartIE");
}

Routine Dream::DreamStartIE() {
    co_await Wait(0.01);
    PlayerView(false);
    Enable(SaulWakeUpCAM, true);
    if (SaulWakeUpCAMAnim) SaulWakeUpCAMAnim->SetBool("saulwake", true);
    Show(BreatingSound, true);
    Show(Guns, false);
    // Matches the last key of WakePath at 12.0 seconds, where the camera reaches the player's
    // eyes; change both together. No wait separates the calls below, so the views swap within one
    // resume.
    co_await Wait(12.0);
    Show(SaulWakeUpGO, false);
    PlayerView(true);
    Enable(SaulWakeUpCAM, false);
    Enable(SaulWakeUpCAMAnim, false);
    ShowUI(true, 9, 10);  // only the stick and the look area: nothing to fight in a dream
}

// ---------------------------------------------------------------- zones

void Dream::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    if (t == "Door1") Show(FanceDoorHand, true);
    if (t == "Door2") Show(KulubeDoorHand, true);
    // Jane's button, again after her close-up: another press plays it once more.
    if (t == "Door24" && !janeRunning_) Show(JaneHand, true);
    // Stay events repeat while the player is inside, so the flag is set before the routine starts.
    // It is not cleared again, which makes the shot play once.
    if (t == "Door3" && !shooting_) {
        shooting_ = true;
        Show(MilenaShootCollider, false);
        StartRoutine(MilenaShootIE(), "MilenaShootIE");
    }
}

void Dream::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes walls and the fence, which are no zones
    // Clears all three hands whichever zone was left; if the player still stands in another, its
    // next stay event shows that hand again.
    for (GameObject* b : {FanceDoorHand, KulubeDoorHand, JaneHand}) Show(b, false);
}

// ---------------------------------------------------------------- the doors

void Dream::FanceDoorVoid() {
    if (FanceDoorAnim) FanceDoorAnim->SetBool("fdo", true);
    if (sesKaynak && FanceDoorSound) sesKaynak->PlayOneShot(FanceDoorSound);
    // With the zone gone, no stay event brings the hand back.
    Show(FenceDoorCollider, false);
    Show(FanceDoorHand, false);
}

void Dream::KulubeDoorVoid() {
    if (KulbeDoorAnim) KulbeDoorAnim->SetBool("cedo", true);
    if (sesKaynak && KulubeDoorSound) sesKaynak->PlayOneShot(KulubeDoorSound);
    Show(KulubeDoorCollider, false);
    Show(KulubeDoorHand, false);
}

// ---------------------------------------------------------------- Jane

void Dream::JaneVoid() {
    // One close-up at a time; a press after it plays it again.
    if (janeRunning_) return;
    janeRunning_ = true;
    StartRoutine(JaneIE(), "JaneIE");
}

Routine Dream::JaneIE() {
    co_await Wait(0.1);
    Enable(JaneCollider, false);
    Show(JaneCheckCAM, true);
    PlayerView(false);
    Show(JaneHand, false);
    if (JaneCheckCAMAnim) JaneCheckCAMAnim->SetBool("jcc", true);
    if (JaneCheckPath) JaneCheckPath->Play();  // the bool stays set after the first time
    ShowUI(false, 0, 11);
    co_await Wait(0.3);
    if (dns) dns->Apply(SublitleText, kDreamFatherHere);
    // The 5.0-second push-in began 0.3 seconds ago, so the camera is at rest when Jane1 vanishes,
    // 6.0 seconds after its start.
    co_await Wait(5.0);
    if (SublitleText) SublitleText->text.clear();
    co_await Wait(0.7);
    Show(Jane1GO, false);
    co_await Wait(1.0);
    if (SublitleText) SublitleText->text = kDreamPuzzled;  // one text for every language
    co_await Wait(2.0);
    if (SublitleText) SublitleText->text.clear();
    co_await Wait(3.0);
    Enable(JaneCollider, true);
    Show(JaneCheckCAM, false);
    PlayerView(true);
    co_await Wait(1.0);
    Show(Milena1GO, true);
    Show(Jane2GO, true);
    Show(MilenaShootCollider, true);
    ShowUI(true, 9, 10);
    // Cleared a second after the zone came back, so JaneHand stays hidden until this routine is
    // done.
    janeRunning_ = false;
}

// ---------------------------------------------------------------- the shot

Routine Dream::MilenaShootIE() {
    // From the camera's start to the shot the waits add up to 2 + 5 + 1 + 5 + 0.5 + 1.75 + 0.1 =
    // 15.35 seconds, so the 14-second push-in has ended by then. The player's view is not
    // restored, as the routine ends by loading another scene.
    co_await Wait(0.01);
    PlayerView(false);
    Show(MilenaShootCAM, true);
    if (MilenaShootCAMAnim) MilenaShootCAMAnim->SetBool("msca", true);
    Show(StepSound, false);
    ShowUI(false, 0, 11);
    co_await Wait(2.0);
    if (dns) dns->Apply(SublitleText, kDreamWhatDoYouWant);
    co_await Wait(5.0);
    if (SublitleText) SublitleText->text.clear();
    if (sesKaynak && RiseSound) sesKaynak->PlayOneShot(RiseSound);
    co_await Wait(1.0);
    if (dns) dns->Apply(SublitleText, kDreamAnswerMe);
    co_await Wait(5.0);
    if (SublitleText) SublitleText->text.clear();
    if (MilenaAnim) MilenaAnim->SetBool("mr", true);
    Show(AtfosferSound, false);
    co_await Wait(0.5);
    if (dns) dns->Apply(SublitleText, kDreamStop);
    co_await Wait(1.75);
    if (SublitleText) SublitleText->text.clear();
    co_await Wait(0.1);
    if (JaneAnim) JaneAnim->SetBool("jd", true);
    if (sesKaynak && RevolverSound) sesKaynak->PlayOneShot(RevolverSound);
    // Started without being awaited, so the flash's 0.08 seconds do not delay the waits here.
    StartRoutine(MuzzleFlashIE(), "MuzzleFlashIE");
    Show(JaneCrySound, false);
    co_await Wait(1.0);
    Show(LoadingPanel, true);
    Enable(bs, true);
    co_await Wait(1.0);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::Basement2).scene);
}

// The revolver's flash: a blink of light at the muzzle.
Routine Dream::MuzzleFlashIE() {
    Show(MuzzleFlash, true);
    co_await Wait(0.08);
    Show(MuzzleFlash, false);
}

}  // namespace nl
