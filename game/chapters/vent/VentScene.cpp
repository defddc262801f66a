#include "game/chapters/vent/VentScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/anim/TransformTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/vent/TorchFlicker.h"
#include "game/chapters/vent/VentScript.h"
#include "game/combat/BlackGhost.h"
#include "game/combat/HorrorGirlAI.h"
#include "game/combat/StoryFigure.h"
#include "game/combat/Zombie.h"
#include "game/player/CharacterControl.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

namespace {

// The figure `name` standing at the level's spot `name`Spot, hidden until its moment.
StoryFigure Apparition(Scene& scene, const LevelBuilder::Built& level, const char* name, StoryFigure::Look look) {
    GameObject* spot = level.Get(std::string(name) + "Spot");
    if (!spot) return {};
    StoryFigure f = StoryFigure::Build(scene, name, look, spot->transform.position(),
                                       spot->transform.localEulerAngles().y, 0.0f);
    f.root->SetActive(false);
    return f;
}

// The fall: from over his shoulder the view creeps onto the grate and looks down at it;
// when it gives way the view drops through into the pit and ends lying on its side.
TransformTrack FallPath(GameObject* rig) {
    TransformTrack path;
    if (!rig) return path;
    const glm::vec3 p = rig->transform.localPosition;
    path.Key(0.0, p, rig->transform.localEulerAngles())
        .Key(1.5, p + glm::vec3(0.0f, -0.1f, 0.6f), glm::vec3(40.0f, -6.0f, 0.0f))
        .Key(4.0, p + glm::vec3(0.0f, -0.2f, 1.1f), glm::vec3(55.0f, 4.0f, 0.0f))
        .Key(4.9, p + glm::vec3(0.0f, -0.2f, 1.4f), glm::vec3(62.0f, 0.0f, 0.0f))
        .Key(5.3, p + glm::vec3(0.05f, -3.0f, 2.0f), glm::vec3(75.0f, 10.0f, 25.0f))
        .Key(5.5, p + glm::vec3(0.1f, -3.45f, 2.1f), glm::vec3(80.0f, 15.0f, 70.0f));
    return path;
}

}  // namespace

void VentScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Vent, "vent");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    // No pages lie in the shaft; the journal still shows those taken.
    PagesPrefab::Build(scene, shell, hud, stage.pause, rig.actionCol, {});
    HintPanelPrefab::BuildGeneral(scene, hud, shell);
    stage.Unarmed();  // no weapon comes into the shaft

    // On hands and knees the whole way: the body starts low and can't stand up in here.
    if (rig.cc) {
        rig.cc->CrochVoid();
        if (rig.mover) rig.mover->height = rig.cc->Crochheight;  // its mover is found only at its start
    }
    if (hud.crouchButton) Show(hud.crouchButton->gameObject, false);

    auto* vent = rig.actionCol->AddComponent<VentScript>();
    static constexpr ActionButton<VentScript> kActions[] = {
        {"Door17", "VentExitHand", &VentScript::VentExitHand, &VentScript::VentExitVoid, "VentExitVoid"},
    };
    BindActionButtons(scene, hud, level, vent, kActions);
    vent->VentExitCollider = level.Get("ZoneDoor17");
    vent->GhostStartCollider = level.Get("ZoneDoor12");
    vent->GhostCollider = level.Get("ZoneDoor13");
    vent->HorrorGirlCollider = level.Get("ZoneDoor14");
    vent->VentSoundCollider = level.Get("ZoneDoor15");
    vent->VentCutSceneCollider = level.Get("ZoneDoor16");
    stage.OnContinue([vent] { vent->VentStartVoid(); });
    vent->FireButtons = {hud.baseballFireButton, hud.revolverFireButton, hud.sawoffFireButton};
    vent->ReloadButtons = {hud.revolverReloadButton, hud.sawoffReloadButton, hud.mermiPanel};

    // ------------------------------------------------------------ the ghosts
    StoryFigure blackGhost = Apparition(scene, level, "BlackGhost", StoryFigure::Look::BlackGhost);
    vent->BlackGhost = blackGhost.root;
    // Shown, it rises away up its riser: a moment in the torch's beam, then gone above.
    if (vent->BlackGhost)
        if (auto* anim = vent->BlackGhost->GetComponent<Animator>()) {
            PoseDriver::Bool(vent->BlackGhost, anim, "rise", PoseMotion::Slide({0.0f, 1.7f, 0.0f}), 1.9f);
            anim->SetBool("rise", true);
        }
    vent->BlackGhostStartSound = level.Get("BlackGhostStartSound");
    vent->BlackGhostSound = level.Get("BlackGhostSound");
    if (vent->BlackGhost) {
        // Crawled into while it shows, it is gone in a burst of blood, its scream cut off,
        // and the ghost it is the shadow of, up in the riser, dies with it. The touch zone
        // reaches down the riser to the duct's floor however high the ghost has risen.
        blackGhost.agent->enabled = false;
        auto* touch = vent->BlackGhost->AddComponent<BoxCollider>();
        touch->isTrigger = true;
        touch->kinematic = true;
        touch->center = {0.0f, -0.2f, 0.0f};
        touch->size = {1.2f, 3.0f, 0.9f};
        auto* ghost = vent->BlackGhost->AddComponent<BlackGhost>();
        ghost->GhostFalse = blackGhost.body;
        ghost->ScreamSound = vent->BlackGhostSound;
        ghost->BloodEffeckt = level.Get("GhostBlood");
        // The ghost itself floats up the riser, out of reach, silent, hunting no one.
        CreaturePrefab::Wiring w{&rig.player->transform, rig.gps, shell.zss, stage.achievements.basarimlar, nullptr};
        CreaturePrefab shade = CreaturePrefab::Build(scene, "BlackGhostShade", CreaturePrefab::Kind::Ghost,
                                                     vent->BlackGhost->transform.position(), 90.0f, w);
        shade.root->transform.SetParent(&vent->BlackGhost->transform);
        shade.root->transform.localPosition = {0.0f, 1.6f + CreaturePrefab::kOriginHeight, 0.0f};
        shade.root->transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        if (auto* agent = shade.root->GetComponent<NavAgent>()) agent->enabled = false;
        Zombie* z = shade.zombie;
        z->WalkSpeed = z->RunSpeed = z->SpeedAfter = 0.0f;
        z->gorusmesafesi = 0.0f;
        Show(z->ZombieSound, false);
        ghost->zs = z;
    }
    StoryFigure girl = Apparition(scene, level, "HorrorGirl", StoryFigure::Look::Girl);
    vent->HororGirl = girl.root;
    if (girl.root) {
        // Once she shows she comes at him along the shaft, slower than he crawls.
        auto* walk = girl.root->AddComponent<HorrorGirlAI>();
        walk->agent = girl.agent;
        walk->hedef = &rig.player->transform;
        walk->Speed = 0.6f;
        walk->anim = girl.anim;
    }
    vent->VentSound = level.Get("VentSound");
    if (GameObject* fade = level.Get("GhostFadeSound")) vent->GhostastartSource = fade->GetComponent<AudioSource>();
    // The torch flickers on "flash".
    if (rig.flashlight) {
        GameObject* torch = rig.flashlight->gameObject;
        vent->FlahsLightAnim = torch->AddComponent<Animator>();
        auto* flicker = torch->AddComponent<TorchFlicker>();
        flicker->anim = vent->FlahsLightAnim;
        flicker->light = rig.flashlight;
        vent->PlayerFlashLight = torch;
    }

    // ------------------------------------------------------------ the fall
    vent->PlayerCam = rig.camera;
    vent->ccs = rig.cc;
    vent->PlayerWalkSound = rig.footStepAsphalt;
    vent->CutSceneChild = level.Get("CutSceneChild");
    vent->HudControls = hud.GatherControls(scene, stage.pause.pauseButton);
    // The rig runs its path from the moment it is shown.
    if (Animator* fall = CutSceneRig::Path(vent->CutSceneChild, "fall", FallPath(vent->CutSceneChild)))
        fall->SetBool("fall", true);
    stage.pause.AddAmbientOcclusion(CutSceneRig::CameraOf(vent->CutSceneChild));
    if (GameObject* grate = level.Get("VentGrate")) {
        vent->VentAnim = grate->AddComponent<Animator>();
        PoseDriver::Bool(grate, vent->VentAnim, "vo", PoseMotion::Turn(-100.0f, {0, 0, 1}), 0.35f);
    }
    vent->SesKaynak = rig.actionCol->AddComponent<AudioSource>();
    vent->SesKaynakBreath = rig.actionCol->AddComponent<AudioSource>();
    vent->SesKaynakBreath->clip = Clips::Get("breath");
    vent->SesKaynakBreath->loop = true;
    vent->SesKaynakBreath->volume = 0.45f;
    vent->SesKaynakBreath->playOnAwake = true;
    vent->VentOpenSound = Clips::Get("iron_door");
    vent->ManFailinOnGround = Clips::Get("metal_thump");
    vent->ManHit = Clips::Get("hit_flesh");
    vent->PLayerEarRing = Clips::Get("ear_ring");
    GameObject* story = PrefabUi::MakeCanvas(scene, "VentStoryCanvas", PrefabUi::kStoryLayer);
    vent->CutSceneEndPANEL = PrefabUi::Fill(scene, "CutSceneEndPANEL", story);
    PrefabUi::AddImage(vent->CutSceneEndPANEL, glm::vec4(0, 0, 0, 1));
    vent->CutSceneEndPANEL->SetActive(false);

    // ------------------------------------------------------------ the ways out
    vent->LoadingPanel = LoadingPanelPrefab::BuildExit(scene, shell.dns);
    vent->ms = shell.ms;
    vent->mss = stage.pause.mouseSensivity;
    vent->bs = stage.achievements.basarimlar;
    vent->pphs = shell.php;
}

}  // namespace nl
