/*
 * Dresses Block B for the footage: BBlockCameraStartVoid swaps the grading, shows the tape's
 * objects and puts the weapon controls away. Start separately switches three progress stores off
 * after one second.
 */
#include "game/chapters/bblock/BBlockCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/ScreenEffect.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"

namespace nl {

void BBlockCamera::Start() { StartRoutine(BblockCameraStartFalseIE(), "BblockCameraStartFalseIE"); }

Routine BBlockCamera::BblockCameraStartFalseIE() {
    co_await Wait(1);
    Enable(cps, false);
    Enable(bbps, false);
    Enable(efdps, false);
}

void BBlockCamera::BBlockCameraStartVoid() {
    // Phase 1 is the footage; in other phases, or without the store, the scene keeps the father's
    // look.
    if (!cps || cps->cameramanPref != 1) return;
    if (cameraEffect1) cameraEffect1->enabled = false;
    if (cameraEffect2) cameraEffect2->enabled = true;
    Show(CarlGO, true);
    Show(TvGlichGO, true);
    Show(CameraImage, true);
    Show(Guns, false);
    for (GameObject* b : FireButton) Show(b, false);
    for (GameObject* b : ReloadButton) Show(b, false);
    Show(CutSceneCollider, true);
}

}  // namespace nl
