/*
 * Plays the footage's two cut scenes, first in the toilets and then at the corridor's end. The
 * trigger handler starts each as a timed routine while cameramanPref is 1, and flags keep them in
 * order and stop a second start. The first routine gives control back to the player; the second
 * moves the story to phase 2 and loads Block A.
 */
#include "game/chapters/bblock/BBlockCameraCut.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/CameraPref.h"
#include "game/shell/DilNumber.h"
#include "game/text/BBlockText.h"

namespace nl {

namespace {

// A missing animator is passed over, so the routine's timing goes on without it.
void SetBool(Animator* a, const char* name, bool v) {
    if (a) a->SetBool(name, v);
}

}  // namespace

// The key's zone carries the same tag as the cut scene's, and the corridor's end is walked
// past on every later visit: outside the footage neither plays.
void BBlockCameraCut::OnTriggerEnter(Collider& other) {
    if (!cps || cps->cameramanPref != 1) return;
    if (other.CompareTag("Door13") && !cutStarted_) {
        // Set before the routine starts, because the zone stays active for its first seconds and
        // could be entered again.
        cutStarted_ = true;
        StartRoutine(CameraCutSceneIE(), "CameraCutSceneIE");
    } else if (other.CompareTag("Finish") && cutDone_ && !deadStarted_) {
        // cutDone_ is required too, so reaching the corridor's end during the toilets' scene, or
        // before it, starts nothing.
        deadStarted_ = true;
        Show(meshcorridor, true);
        StartRoutine(CameramanDeadSceneIE(), "CameramanDeadSceneIE");
    }
}

// ---------------------------------------------------------------- helpers

void BBlockCameraCut::View(bool cutScene) {
    // Each part is switched to the opposite of its counterpart, so View(false) undoes View(true)
    // completely.
    if (ccs) ccs->enabled = !cutScene;
    Enable(playerCam, !cutScene);
    Show(CutSceneCam, cutScene);
    Show(CutSceneLight, cutScene);
    Show(PlayerLight, !cutScene);
    for (GameObject* c : controls) Show(c, !cutScene);
}

void BBlockCameraCut::Backing(bool on) {
    if (SublitlesImage) SublitlesImage->color = on ? SublitleImageColorTRUE : SublitleImageColorFalse;
}

void BBlockCameraCut::Line(const Msg& msg) {
    if (!SublitleText) return;
    // The colour is set with each line because the text object is shared and may carry another
    // speaker's colour.
    SublitleText->color = SublitleImageColorCameraman;
    if (dns) dns->Apply(SublitleText, msg);
}

void BBlockCameraCut::Clear() {
    if (SublitleText) SublitleText->text.clear();
}

void BBlockCameraCut::Volume(float v) {
    if (CreautureSource) CreautureSource->volume = v;
}

// ---------------------------------------------------------------- the toilets

Routine BBlockCameraCut::CameraCutSceneIE() {
    co_await Wait(0.01);
    Clear();
    Backing(false);
    Show(footStepSound, false);
    View(true);
    Show(CarlGO, false);
    Show(CameraAblockCollider, true);
    co_await Wait(1.5);
    Show(CratureSound, true);
    co_await Wait(6.3);
    Show(CratureMusic, true);
    Show(CutSceneCollider, false);
    Backing(true);
    Line(BBlockText::kWhatWasThatSound);
    co_await Wait(2);
    Clear();
    Backing(false);
    Show(CratureSound, false);
    co_await Wait(0.8);
    Backing(true);
    Line(BBlockText::kDidYouHear);
    co_await Wait(2.5);
    // The creature's source grows louder as it nears: 0.03, 0.07, 0.12, then 0.18 when play
    // resumes.
    Volume(0.03f);
    Clear();
    Backing(false);
    if (!Cratures.empty()) Show(Cratures[0], true);
    Show(CratureSound, false);
    co_await Wait(1);
    Backing(true);
    Line(BBlockText::kAreYouThere);
    co_await Wait(3);
    Volume(0.07f);
    Backing(false);
    Clear();
    co_await Wait(3.3);
    Backing(true);
    Volume(0.12f);
    Line(BBlockText::kWhatTheHeck);
    co_await Wait(7.2);
    Clear();
    Backing(false);
    View(false);
    Volume(0.18f);
    // Set last, about 27.6 seconds in, once the player's view and controls are back; from here the
    // corridor's end can play.
    cutDone_ = true;
}

// ---------------------------------------------------------------- the corridor's end

Routine BBlockCameraCut::CameramanDeadSceneIE() {
    co_await Wait(0.01);
    Volume(0.06f);
    // The player is shut off by hand instead of through View(true), which would bring up the
    // toilets' camera and light.
    if (ccs) ccs->enabled = false;
    for (GameObject* c : controls) Show(c, false);
    Enable(playerCam, false);
    Show(CutSceneDeadCam, true);
    Show(CreatureCutDead, true);
    Show(Cameraman, true);
    // Bounded by both 2 and the list's size, so a shorter list is not overrun.
    for (size_t i = 0; i < 2 && i < Cratures.size(); ++i) Show(Cratures[i], false);
    Show(PlayerLight, false);
    co_await Wait(2.4);
    if (sesKaynak) sesKaynak->PlayOneShot(cameramanMonsterAttackSound);
    co_await Wait(0.7);
    if (sesKaynak) sesKaynak->PlayOneShot(cameramanHitSound);
    co_await Wait(0.5);
    if (sesKaynak) sesKaynak->PlayOneShot(cameramanCrushSound);
    co_await Wait(1.4);
    // From here the volume falls in steps of 0.01, from 0.05 to 0, where the camera crashes.
    Volume(0.05f);
    SetBool(CreatureCutDeadAnim, "cac", true);
    co_await Wait(0.5);
    SetBool(CameramanDeadDeadAnim, "cd", true);
    Volume(0.04f);
    co_await Wait(0.5);
    Volume(0.03f);
    co_await Wait(0.5);
    Volume(0.02f);
    co_await Wait(0.2);
    Volume(0.01f);
    co_await Wait(1.5);
    Volume(0.0f);
    if (sesKaynak) sesKaynak->PlayOneShot(cameramanCrashCamera);
    Show(TVGlich2, true);
    // BBlock's start routine switches off stores of these types; they are on again before the exit
    // positions and phase are written, and stay on through the two seconds before the load.
    for (Behaviour* b : std::initializer_list<Behaviour*>{pphs, cps, aps, abps}) Enable(b, true);
    if (abps) {
        abps->ABlockExitPosition = 0;
        abps->BBlockExitPosition = 0;
    }
    // Phase 2 ends the footage: the trigger handler ignores its zones from now on, and
    // BBlock::KeyOnBody can offer the key.
    if (cps) cps->cameramanPref = 2;
    co_await Wait(2);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::ABlock).scene);
}

}  // namespace nl
