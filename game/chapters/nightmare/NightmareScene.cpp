/*
 * Assembles the nightmare scene: it builds the common chapter stage, puts a Dream component on the
 * player's action collider and fills that component's fields from the level, the HUD and the rig.
 * Dream finds nothing by itself, so the object names, animator bools and HUD order used here have
 * to agree with what its routines expect. The two path helpers turn the cameras' authored poses
 * into timed moves, and Dream later starts them by setting the matching bool.
 */
#include "game/chapters/nightmare/NightmareScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathDriver.h"
#include "engine/anim/PoseDriver.h"
#include "engine/anim/TransformTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/nightmare/Dream.h"
#include "game/combat/StoryFigure.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"

namespace nl {

namespace {

// The wake-up: lying on his back he looks at the sky, turns his head, sits up, gets to
// his feet and ends where the player's own view begins.
TransformTrack WakePath(GameObject* cam, const ChapterStage& stage, const GameObject* rig) {
    // The keys are in the camera's local space. The eye point is found by subtracting only the
    // rig's position, which holds as long as the rig is the camera's parent and is neither turned
    // nor scaled. With feet at x = 4 and the rig at x = 3, the path ends at local x = 1. The
    // height goes from the feet up half the body, then up by kEye. A missing camera or rig gives
    // an empty path.
    TransformTrack path;
    if (!cam || !rig) return path;
    const glm::vec3 p = cam->transform.localPosition;
    const glm::vec3 eyes = stage.feet - rig->transform.position() +
                           glm::vec3(0.0f, PlayerRig::kHeight * 0.5f + PlayerRig::kEye, 0.0f);
    path.Key(0.0, p, cam->transform.localEulerAngles())
        .Key(2.5, p, glm::vec3(-70.0f, 15.0f, 5.0f))
        .Key(5.0, p + glm::vec3(0.05f, 0.1f, 0.05f), glm::vec3(-20.0f, 35.0f, 10.0f))
        .Key(7.5, p + glm::vec3(0.0f, 0.55f, 0.3f), glm::vec3(25.0f, 10.0f, 0.0f))
        .Key(10.0, eyes - glm::vec3(0.0f, 0.2f, 0.0f), glm::vec3(5.0f, stage.yaw - 10.0f, 0.0f))
        .Key(12.0, eyes, glm::vec3(0.0f, stage.yaw, 0.0f));
    return path;
}

// A camera rig that closes in by `by` (metres in its parent's space) over `seconds`.
TransformTrack PushIn(GameObject* rig, glm::vec3 by, glm::vec3 turn, double seconds) {
    // The start pose is read at the time of the call, so the rig must still stand where the level
    // put it. For JaneCheckCAM the second key, at 5.0 seconds, lies 2 metres further along the
    // parent's z and 0.3 lower, with the x angle reduced by 4.
    TransformTrack path;
    if (!rig) return path;
    const glm::vec3 p = rig->transform.localPosition, e = rig->transform.localEulerAngles();
    path.Key(0.0, p, e).Key(seconds, p + by, e + turn);
    return path;
}

// Lets a HUD component that is null pass into Dream::UI as a null object instead of being
// dereferenced.
template <class T>
GameObject* Of(T* c) {
    return c ? c->gameObject : nullptr;
}

}  // namespace

void NightmareScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Dream, "nightmare");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    // No pages in a dream; the journal still shows those taken.
    PagesPrefab::Build(scene, shell, hud, stage.pause, rig.actionCol, {});
    HintPanelPrefab::BuildGeneral(scene, hud, shell);
    stage.Unarmed();  // no weapon is ever shown here

    auto* dream = rig.actionCol->AddComponent<Dream>();
    // Each row ties a zone tag to the Dream field for its hand button and to the method a press
    // calls. The tags must be the ones Dream::OnTriggerStay compares. Door3 has no row because
    // entering that zone is enough.
    static constexpr ActionButton<Dream> kActions[] = {
        {"Door1", "FanceDoorHand", &Dream::FanceDoorHand, &Dream::FanceDoorVoid, "FanceDoorVoid"},
        {"Door2", "KulubeDoorHand", &Dream::KulubeDoorHand, &Dream::KulubeDoorVoid, "KulubeDoorVoid"},
        {"Door24", "JaneHand", &Dream::JaneHand, &Dream::JaneVoid, "JaneVoid"},
    };
    BindActionButtons(scene, hud, level, dream, kActions);
    dream->FenceDoorCollider = level.Get("ZoneDoor1");
    dream->KulubeDoorCollider = level.Get("ZoneDoor2");
    dream->MilenaShootCollider = level.Zone("Door3");
    // Dream switches this collider off and on by itself, whereas the other zones are hidden as
    // whole objects, so the component is fetched here.
    if (GameObject* z = level.Get("ZoneDoor24")) dream->JaneCollider = z->GetComponent<BoxCollider>();
    dream->FanceDoorAnim = level.Door("FenceDoor");
    dream->KulbeDoorAnim = level.Door("HutDoor");
    dream->ccs = rig.cc;
    dream->PlayerCam = rig.camera;
    dream->Guns = rig.guns;
    dream->StepSound = rig.footStepAsphalt;
    dream->SublitleText = hud.subtitle;
    dream->dns = shell.dns;
    // The order is fixed by Dream::ShowUI, which works by index: 9 must stay the stick and 10 the
    // look area. An entry inserted earlier would make the dream show the wrong controls.
    dream->UI = {Of(hud.healthText),     hud.hintButton,          Of(hud.crosshair),      hud.weaponSwitchButton,
                 hud.baseballFireButton, hud.revolverFireButton,  hud.sawoffFireButton,   hud.revolverReloadButton,
                 hud.sawoffReloadButton, Of(hud.joyStick),        Of(hud.lookArea),       Of(hud.crouchButton)};
    // A repeated continue does no harm to the sequence, since DreamStartVoid ignores every call
    // after the first.
    stage.OnContinue([dream] { dream->DreamStartVoid(); });

    // ------------------------------------------------------------ the wake-up
    dream->SaulWakeUpGO = level.Get("SaulWakeUp");
    GameObject* wakeCam = level.Get("SaulWakeUp/SaulWakeUpCAM");
    dream->SaulWakeUpCAM = wakeCam ? wakeCam->GetComponent<Camera>() : nullptr;
    // WakePath reads SaulWakeUpGO, so that field has to be set before this call.
    dream->SaulWakeUpCAMAnim = CutSceneRig::Path(wakeCam, "saulwake", WakePath(wakeCam, stage, dream->SaulWakeUpGO));
    dream->BreatingSound = level.Get("BreatingSound");
    dream->AtfosferSound = level.Get("AtfosferSound");

    // ------------------------------------------------------------ Jane in the hut
    dream->Jane1GO = level.Get("Jane1");
    dream->JaneCheckCAM = level.Get("JaneCheckCAM");
    dream->JaneCheckCAMAnim = CutSceneRig::Path(dream->JaneCheckCAM, "jcc",
                                                PushIn(dream->JaneCheckCAM, {-0.3f, -0.3f, 2.0f}, {-4, 0, 0}, 5.0));
    // Kept apart from the animator because "jcc" stays true after the first close-up; JaneIE calls
    // Play on this driver to run the move again.
    dream->JaneCheckPath = dream->JaneCheckCAM ? dream->JaneCheckCAM->GetComponent<PathDriver>() : nullptr;

    // ------------------------------------------------------------ Milena and the shot
    dream->Milena1GO = level.Get("Milena1");
    if (dream->Milena1GO) {
        StoryFigure milena = StoryFigure::Build(scene, "Milena", StoryFigure::Look::Milena, {0, 0, 0}, 0.0f, 0.0f);
        // Being a child of Milena1, the figure comes into view when JaneIE shows that object.
        milena.root->transform.SetParent(&dream->Milena1GO->transform);
        milena.agent->enabled = false;  // she stands where the dream put her
    }
    if (GameObject* arm = level.Get("Milena1/MilenaGun")) {
        // The animator sits on the gun arm alone, so "mr" turns the arm by 75 degrees and leaves
        // the body still. MuzzleFlash is a child of the arm and turns with it, which puts the
        // flash at the raised gun.
        dream->MilenaAnim = arm->AddComponent<Animator>();
        PoseDriver::Bool(arm, dream->MilenaAnim, "mr", PoseMotion::Turn(-75.0f, {1, 0, 0}), 0.4f);
    }
    dream->MuzzleFlash = level.Get("Milena1/MilenaGun/MuzzleFlash");
    dream->Jane2GO = level.Get("Jane2");
    if (dream->Jane2GO) {
        dream->JaneAnim = dream->Jane2GO->AddComponent<Animator>();
        // Here the whole figure turns, by 85 degrees about x, so Jane ends almost flat.
        PoseDriver::Bool(dream->Jane2GO, dream->JaneAnim, "jd", PoseMotion::Turn(-85.0f, {1, 0, 0}), 0.5f);
    }
    dream->JaneCrySound = level.Get("Jane2/JaneCrySound");
    dream->MilenaShootCAM = level.Get("MilenaShootCAM");
    dream->MilenaShootCAMAnim = CutSceneRig::Path(dream->MilenaShootCAM, "msca",
                                                  PushIn(dream->MilenaShootCAM, {1.0f, -0.05f, 1.5f}, {0, 4, 0}, 14.0));
    for (GameObject* rigObject : {wakeCam, dream->JaneCheckCAM, dream->MilenaShootCAM})
        stage.pause.AddAmbientOcclusion(CutSceneRig::CameraOf(rigObject));

    // One source serves the four one-shot clips below. Breathing, atmosphere and crying are level
    // objects that Dream shows or hides instead.
    dream->sesKaynak = rig.actionCol->AddComponent<AudioSource>();
    dream->FanceDoorSound = Clips::Get("iron_door");
    dream->KulubeDoorSound = Clips::Get("door_open");
    dream->RevolverSound = Clips::Get("revolver_shot");
    dream->RiseSound = Clips::Get("sting");

    // ------------------------------------------------------------ the way out
    dream->LoadingPanel = LoadingPanelPrefab::BuildExit(scene, shell.dns);
    dream->bs = stage.achievements.basarimlar;
}

}  // namespace nl
