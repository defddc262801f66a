/*
 * Turns Block A into the footage when the stored cameramanPref is 1. CameraStartVoid swaps the
 * HUD, weapons, screen effects and story objects in one pass and starts the routine that speaks
 * Carl's two lines through Line and Clear. Both share the one subtitle label and its backing.
 */
#include "game/chapters/school/ablock/AblockCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Graphic.h"
#include "game/progress/AblockPref.h"
#include "game/puzzles/PadlockPassword.h"
#include "game/progress/CameraPref.h"
#include "game/shell/DilNumber.h"
#include "game/text/AblockText.h"

namespace nl {

// Without a store, in another phase or on a second call nothing happens, so the lines never run
// twice over each other.
void AblockCamera::CameraStartVoid() {
    if (!cps || cps->cameramanPref != 1 || started_) return;
    started_ = true;
    StartRoutine(CarlSublitleIE(), "CarlSublitleIE");
    Show(TvGlich2GO, true);
    Show(CameraImageGO, true);
    Show(CarlGo, true);
    Show(Guns, false);
    Show(CrossHair1GO, false);
    Show(CrossHair2GO, true);
    if (Keypad) Keypad->Cross[0] = CrossHair2GO;
    for (GameObject* b : FireButtons) Show(b, false);
    for (GameObject* b : ReloadButtons) Show(b, false);
    if (effectScript) effectScript->enabled = false;
    if (effectScript2) effectScript2->enabled = true;
    Show(BasementKey, true);
    Show(BBlockDoorCollider, false);  // Carl's walk gives it back
    Show(RevolverGO, false);
    if (aps) aps->ABlockExitPosition = 0;
}

// Backing on, Carl's colour, the line.
void AblockCamera::Line(const Msg& line) {
    if (SublitlesImage) SublitlesImage->color = SublitleImageColorTRUE;
    if (SublitleText) SublitleText->color = SublitleColorCARL;
    if (dns) dns->Apply(SublitleText, line);
}

void AblockCamera::Clear() {
    if (SublitlesImage) SublitlesImage->color = SublitleImageColorFalse;
    if (SublitleText) SublitleText->text.clear();
}

// Adding up the waits: the first line stands from 0.1 to 5.1, the second from 10.1 to 17.1.
Routine AblockCamera::CarlSublitleIE() {
    co_await Wait(0.1);
    Line(AblockText::kFollowMe);
    co_await Wait(5);
    Clear();
    co_await Wait(5);
    Line(AblockText::kPeTeacher);
    co_await Wait(7);
    Clear();
}

}  // namespace nl
