#include "game/chapters/exitor/ExitorCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/chapters/exitor/Exitor.h"
#include "game/player/CharacterControl.h"
#include "game/progress/CameraPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilNumber.h"
#include "game/text/ExitorText.h"

namespace nl {

void ExitorCamera::Start() { StartRoutine(ExitorStartsIE(), "ExitorStartsIE"); }

// A missing store counts as not being in the footage.
bool ExitorCamera::footage() const { return cps && cps->cameramanPref == 1; }

void ExitorCamera::OnTriggerStay(Collider& other) {
    if (other.tag() == "Door16" && !leaving_) Show(FrontDoorCameraHand, true);
}

void ExitorCamera::OnTriggerExit(Collider& other) {
    // Leaving any trigger hides the button; the next stay call in "Door16" shows it again.
    if (other.isTrigger) Show(FrontDoorCameraHand, false);
}

// The footage's set-up runs once, whether from the scene's start or again from the
// loading panel's continue button.
Routine ExitorCamera::ExitorStartsIE() {
    co_await Wait(0.5);
    if (cps) cps->enabled = false;
    // Tested after the wait, so when two runs overlap, the later one finds setUp_ already true and
    // stops.
    if (!footage() || setUp_) co_return;
    setUp_ = true;
    Show(FrontDoorCameraCollier, true);
    Show(FrontDoorNormalCollier, false);
    Show(Carl, true);
    Show(Guns, false);
    Show(Healt, false);
    Show(Cross[0], false);
    Show(Cross[1], true);
    for (GameObject* b : FireButton) Show(b, false);
    for (GameObject* b : ReloadButton) Show(b, false);
    Show(Keypad[0], false);
    Show(Keypad[1], true);
    Show(BackDoorCollider, false);
    Show(BasementCollider, false);
    for (GameObject* m : Marks) Show(m, false);
    Show(PasswordImage, false);
    // Carl and the cameraman find the gate open: it must not bar the way behind him.
    if (es) es->ExitorDoorVoid();
    if (es) es->enabled = false;
}

void ExitorCamera::ClicktoVoid() {
    if (footage()) StartRoutine(ExitorStartsIE(), "ExitorStartsIE");
}

void ExitorCamera::cameramanLoadingVoid() {
    // Outside the footage this returns before opening_ is set, so such a call does not use up the
    // single run.
    if (!footage() || opening_) return;
    opening_ = true;
    StartRoutine(CameraIE(), "CameraIE");
}

void ExitorCamera::Backing(bool on) {
    if (SublitlesImage) SublitlesImage->color = on ? SublitleImageColorTRUE : SublitleImageColorFalse;
    // Switching the backing off also clears the caption, so each new line has to be applied again
    // after it.
    if (!on && Sublitles) Sublitles->text.clear();
}

Routine ExitorCamera::CameraIE() {
    co_await Wait(0.001);
    Show(TvGlichGO, true);
    for (ScreenEffect* e : efectScript)
        if (e) e->enabled = true;
    Show(CameraImage, true);
    // Both speeds stay at zero for about 22.5 s: 0.5 + 9 + 1 + 11 + 1 + 0.01.
    if (ccs) ccs->walkingSpeed = ccs->runningSpeed = 0.0f;
    for (size_t i = 0; i < 9 && i < UiGO.size(); ++i) Show(UiGO[i], false);
    co_await Wait(0.5);
    if (CarlAnim) CarlAnim->SetBool("talk", true);
    Backing(true);
    if (Sublitles) Sublitles->color = SublitleColorCARL;
    if (dns) dns->Apply(Sublitles, ExitorText::kChannelIntro);
    co_await Wait(9);
    Backing(false);
    co_await Wait(1);
    Backing(true);
    if (dns) dns->Apply(Sublitles, ExitorText::kChannelSchool);
    co_await Wait(11);
    Backing(false);
    co_await Wait(1);
    Backing(true);
    if (dns) dns->Apply(Sublitles, ExitorText::kChannelGo);
    co_await Wait(0.01);
    // Carl stops talking and sets off while his last caption stays up for 4 s more.
    if (CarlAnim) CarlAnim->SetBool("talk", false);
    if (CarlWalk) CarlWalk->enabled = true;
    // The cameraman walks on behind Carl at a filming pace.
    if (ccs) ccs->walkingSpeed = ccs->runningSpeed = kFilmingSpeed;
    co_await Wait(4);
    Backing(false);
    for (size_t i = 0; i < 3 && i < UiGO.size(); ++i) Show(UiGO[i], true);
    // The cameraman carries the camera, not a weapon: the controls come back without theirs.
    for (GameObject* b : FireButton) Show(b, false);
    for (GameObject* b : ReloadButton) Show(b, false);
}

void ExitorCamera::FrontDoorVoid() {
    if (leaving_) return;  // into Block A once
    // Set before the 1.3 s wait, since the player may still stand in "Door16" and the stay call
    // would bring the button back.
    leaving_ = true;
    Show(FrontDoorCameraHand, false);
    Show(LoadingPanel, true);
    StartRoutine(CameraFrontDoorIE(), "CameraFrontDoorIE");
}

Routine ExitorCamera::CameraFrontDoorIE() {
    co_await Wait(1.3);
    Show(SaveGameGO, true);
    if (sgs) {
        sgs->enabled = true;
        sgs->ExitorSavePoz = 0;
        sgs->ABlockSavePoz = 0;
        sgs->BasementSavePoz = 0;
        // Written now: the next scene loads a frame later, and that frame may hold no physics
        // step in which the store would write itself, so the cleared save would be lost.
        sgs->FixedUpdate();
    }
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::ABlock).scene);
}

}  // namespace nl
