/*
 * Assembles the roof chapter in one pass: it builds the common stage, then hangs the chapter's
 * behaviours on the player's interaction collider and fills their public fields. Objects come from
 * the level by name, and sounds, HUD parts and shared state come from the clips, the stage and its
 * shell. What belongs to a later moment, such as creatures, Milena, the dark panels and the
 * choice, is built now and left inactive, and the behaviours switch it on. Order matters where one
 * step reads what an earlier one made, as with the animators, the subtitle plate and the ammo
 * list.
 */
#include "game/chapters/roof/RoofScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/menu/MenuScene.h"
#include "game/chapters/roof/Roof.h"
#include "game/chapters/roof/Roof2.h"
#include "game/chapters/roof/ScreenDarkening.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/MilenaScript.h"
#include "game/combat/RoofBulletControl.h"
#include "game/combat/RoofCreatureActive.h"
#include "game/combat/StoryFigure.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/player/Medkit.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/CreditsPrefab.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/puzzles/ElectiricScript.h"
#include "game/text/RoofText.h"

namespace nl {

namespace {

// These four replace the default colours declared in Roof2.h when Build copies them into the
// finale.
constexpr glm::vec4 kSaul{0.92f, 0.92f, 0.88f, 1.0f};
constexpr glm::vec4 kMilena{1.0f, 0.62f, 0.62f, 1.0f};
constexpr glm::vec4 kBacking{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kNoBacking{0.0f, 0.0f, 0.0f, 0.0f};

// Turns a component pointer into its object and passes null through, so a missing HUD or rig part
// becomes an empty field, not a crash during the build.
template <class T>
GameObject* Of(T* c) {
    return c ? c->gameObject : nullptr;
}

// The creature standing at the level's spot `spot`, hidden until its moment.
GameObject* Creature(Scene& scene, const LevelBuilder::Built& level, const std::string& spot,
                     const CreaturePrefab::Wiring& w) {
    // A spot the level lacks yields null, which the callers store as it is; their lists keep their
    // length and numbering.
    GameObject* s = level.Get(spot);
    if (!s) return nullptr;
    CreaturePrefab c = CreaturePrefab::Build(scene, ("Roof" + spot).c_str(), CreaturePrefab::Kind::Lumbering,
                                             s->transform.position(), s->transform.localEulerAngles().y, w);
    // Deactivated only after the prefab is complete. Roof::FenceDoor1Void shows the three behind
    // the fence; the wave ones are handed to RoofCreatureActive.
    c.root->SetActive(false);
    return c.root;
}

// A black panel over the whole screen that darkens once shown (hidden until then).
GameObject* Darkening(Scene& scene, GameObject* canvas, const char* name, Animator** anim) {
    // The panel starts with a fully transparent image and stays inactive. A caller that must drive
    // it passes `anim` and gets back the same Animator that the fade holds; with null no Animator
    // is made.
    GameObject* o = PrefabUi::Fill(scene, name, canvas);
    auto* fade = o->AddComponent<ScreenDarkening>();
    fade->panel = PrefabUi::AddImage(o, {0.0f, 0.0f, 0.0f, 0.0f}, {}, true);
    if (anim) fade->anim = *anim = o->AddComponent<Animator>();
    o->SetActive(false);
    return o;
}

}  // namespace

// The behaviours go on rig.actionCol because their trigger callbacks answer to the zones that this
// collider enters. References into `stage` are used only while Build runs; what must last is
// copied into the components as pointers.
void RoofScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Roof, "roof");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    DilNumber* dns = shell.dns;
    Basarimlar* bs = stage.achievements.basarimlar;
    GameObject* col = rig.actionCol;
    // No pages lie on the roof; the journal still shows those taken.
    PagesPrefab::Build(scene, shell, hud, stage.pause, col, {});
    HintPanelPrefab::BuildGeneral(scene, hud, shell);

    // ------------------------------------------------------------ the fence doors and the hut
    auto* roof = col->AddComponent<Roof>();
    // Each row ties a zone's tag to the button's name, the field that receives the button, and the
    // handler with its name. The tags must match those tested in Roof::OnTriggerStay, or the
    // button would be made and not shown.
    static constexpr ActionButton<Roof> kDoors[] = {
        {"Door1", "KulubeDoorHand", &Roof::KulubeDoorHand, &Roof::KulubeDoorVoid, "KulubeDoorVoid"},
        {"Door7", "FenceDoorHand", &Roof::FenceDoorHand, &Roof::FenceDoor1Void, "FenceDoor1Void"},
        {"Door6", "FenceDoorHand2", &Roof::FenceDoorHand2, &Roof::FenceDoor2Void, "FenceDoor2Void"},
    };
    BindActionButtons(scene, hud, level, roof, kDoors);
    roof->FenceDoor1Anim = level.Door("FenceDoor1");
    roof->FenceDoor2Anim = level.Door("FenceDoor2");
    // These are the whole zone objects, not the doors' own bodies. Opening a door hides its zone,
    // so its button isn't offered again.
    roof->FenceDoor1Collider1 = level.Get("ZoneDoor7");
    roof->FenceDoor1Collider2 = level.Get("ZoneDoor6");
    roof->sesKaynak = rig.sound;
    roof->fenceDoorSound = Clips::Get("iron_door");
    roof->lockedDoorSound = Clips::Get("door_locked");
    roof->ActionText = hud.actionLabel;
    roof->dns = dns;

    // ------------------------------------------------------------ the creatures
    CreaturePrefab::Wiring w{&rig.player->transform, rig.gps, shell.zss, bs, stage.weapons.bat};
    // Fence spots are numbered from 1 and the array from 0: index 0 takes "FenceCreature1", index
    // 2 "FenceCreature3".
    for (int i = 0; i < 3; ++i)
        roof->Creature[size_t(i)] = Creature(scene, level, "FenceCreature" + std::to_string(i + 1), w);
    auto* waves = col->AddComponent<RoofCreatureActive>();
    // Wave spots are numbered from 0, "WaveCreature0" to "WaveCreature10", so number and index
    // agree. A null is pushed too, so a missing spot doesn't shift the later ones.
    for (int i = 0; i < 11; ++i) waves->Creature.push_back(Creature(scene, level, "WaveCreature" + std::to_string(i), w));
    waves->CreatureTrueCollider1 = level.Zone("Door3");
    waves->CreatureTrueCollider2 = level.Zone("Door4");
    waves->CreatureTrueCollider3 = level.Zone("Door5");

    // ------------------------------------------------------------ the electrical panel
    auto* panel = col->AddComponent<ElectiricScript>();
    // One button serves the whole panel although it has six zones, so it is made and bound here by
    // hand instead of through the tables used for the doors and Jane.
    panel->ElectiricHand = hud.MakeHandButton(scene, "ElectiricHand");
    panel->ElectiricHand->GetComponent<Button>()->Bind(panel, &ElectiricScript::SwVoid, "SwVoid");
    // The script keeps its animators in six separate fields; an array of their addresses lets one
    // loop fill them.
    Animator** switches[6] = {&panel->sw1, &panel->sw2, &panel->sw3, &panel->sw4, &panel->sw5, &panel->sw6};
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i + 1);
        // Zones count from 10 and switches from 1: i = 0 pairs "Door10" with "Switch1", i = 5
        // pairs "Door15" with "Switch6".
        panel->ElektiricColliders[size_t(i)] = level.Zone("Door1" + std::to_string(i));
        GameObject* sw = level.Get("Switch" + n);
        // A switch absent from the level leaves its animator field as it was, while its zone is
        // already set.
        if (!sw) continue;
        *switches[i] = sw->AddComponent<Animator>();
        // Two flags on one Animator move two nested parts. Lever2 hangs under Lever, so it is
        // carried along by the "sw1" turn and adds its own on "sw2".
        PoseDriver::Bool(level.Get("Switch" + n + "/Lever"), *switches[i], "sw1", PoseMotion::Turn(60.0f, {1, 0, 0}), 0.15f);
        PoseDriver::Bool(level.Get("Switch" + n + "/Lever/Lever2"), *switches[i], "sw2",
                         PoseMotion::Turn(120.0f, {1, 0, 0}), 0.25f);
    }
    // Called after the loop because the animators it may show exist only from then on.
    panel->ShowPositions();
    // The same zone brings up the hut's locked-door button in Roof, so the panel's script holds
    // both the zone and the door's animator.
    panel->KulubeDoorCollider = level.Get("ZoneDoor1");
    panel->KulubeDoorAnim = level.Door("HutDoor");
    panel->sesKaynak = rig.sound;
    panel->SwSound1 = Clips::Get("switch");
    panel->SwSound2 = Clips::Get("switch");
    panel->JailDoorSound = Clips::Get("padlock_open");
    panel->DoorOpenSound = Clips::Get("door_open");

    // ------------------------------------------------------------ Jane, Milena and the finale
    auto* fin = col->AddComponent<Roof2>();
    static constexpr ActionButton<Roof2> kJane[] = {
        {"Door24", "JaneHand", &Roof2::JaneHand, &Roof2::JaneCutSceneVoid, "JaneCutSceneVoid"},
    };
    BindActionButtons(scene, hud, level, fin, kJane);
    // Here the Collider itself is taken, since the cut scene disables the component, whereas the
    // fence doors hide their whole zone object.
    if (GameObject* z = level.Get("ZoneDoor24")) fin->JaneCollider = z->GetComponent<Collider>();
    fin->JaneCutSceneCamera = CutSceneRig::ReadyCamera(level.Get("JaneCutSceneCamera"));
    fin->JaneCutSceneCamera2 = CutSceneRig::ReadyCamera(level.Get("JaneCutSceneCamera2"));
    fin->PlayerCamera = rig.camera;
    fin->Guns = rig.guns;
    // The revolver lies under the camera's CamMove node, so it follows each move of the view;
    // RevolverGO2 stands on its own in the level.
    fin->RevolverGO = level.Get("JaneCutSceneCamera/CamMove/RevolverGO");
    fin->RevolverGO2 = level.Get("RevolverGO2");
    fin->muzzle = level.Get("JaneCutSceneCamera/CamMove/RevolverGO/RevolverPose/Muzzle");
    fin->PLayerSpotLight = Of(rig.flashlight);
    fin->janeSleepingGO = level.Get("JaneSleeping");
    fin->janeDeadGO = level.Get("JaneDead");
    fin->SaulBayginGO = level.Get("SaulBaygin");
    // Order matters: the cut scene hides entry 0 and shows entry 1, which swaps the open door for
    // the closed one.
    fin->KulubeDoors = {level.Get("HutDoor"), level.Get("HutDoorClosed")};
    // The geometry out of the cameras' sight: the town, the tank and the chimneys.
    fin->MeshsGO = {level.Get("Mesh0"), level.Get("Mesh1"), nullptr, nullptr};

    // The revolver's recoil and its lowering; the camera's turns to Jane and to Milena.
    if (GameObject* gun = fin->RevolverGO) {
        // Both motions hang on one Animator but on different nodes: the lowering slides the
        // revolver itself, the recoil turns its child RevolverPose. Neither overwrites the other's
        // pose.
        fin->RevolverCutAnim = gun->AddComponent<Animator>();
        PoseDriver::Bool(gun, fin->RevolverCutAnim, "Roff", PoseMotion::Slide({0.05f, -0.35f, -0.1f}), 1.2f);
        // Driven as a trigger, unlike "Roff": ShootVoid sets "shotcut" once and nothing in Roof2
        // clears it.
        PoseDriver::Trigger(level.Get("JaneCutSceneCamera/CamMove/RevolverGO/RevolverPose"), fin->RevolverCutAnim,
                            "shotcut", PoseMotion::Turn(-18.0f, {1, 0, 0}), 0.06f, 0.4f);
    }
    if (GameObject* cam = fin->JaneCutSceneCamera) {
        // The same split as for the revolver: the turn to Jane acts on the camera's root and the
        // slide of the other ending on CamMove below it.
        fin->CutSceneCameraAnim = cam->AddComponent<Animator>();
        PoseDriver::Bool(cam, fin->CutSceneCameraAnim, "JaneDead", PoseMotion::Turn(-14.0f, {0, 1, 0}), 2.5f);
        PoseDriver::Bool(level.Get("JaneCutSceneCamera/CamMove"), fin->CutSceneCameraAnim, "DontShoot",
                         PoseMotion::Slide({0.0f, -0.25f, 0.6f}), 4.0f);
    }
    fin->DoorSlapAnim = level.Door("IronDoor");

    // Milena, in the back corner of the hut; in the good ending she walks up to him.
    if (GameObject* spot = level.Get("MilenaSpot")) {
        // Without this spot fin->ms and fin->MilenaGO stay null; the ending routine tests ms
        // before it writes to its fields.
        StoryFigure milena = StoryFigure::Build(scene, "Milena", StoryFigure::Look::Milena, spot->transform.position(),
                                                spot->transform.localEulerAngles().y, 0.6f);
        auto* ms = milena.root->AddComponent<MilenaScript>();
        ms->agent = milena.agent;
        // The walk's target and the figure to look at are level objects; each is set only if it is
        // found.
        if (GameObject* end = level.Get("MilenaWalkEnd")) ms->hedef = &end->transform;
        if (GameObject* saul = level.Get("SaulBaygin")) ms->CutSceneTransform = &saul->transform;
        ms->MilenaAnim = milena.anim;
        ms->Speed = 0.6f;
        // Disabled until the ending without a shot enables it, so she stands still through the cut
        // scene and the choice.
        ms->enabled = false;
        fin->ms = ms;
        fin->MilenaGO = milena.root;
        // Hidden last, once the script is wired; JaneCutSceneIE shows her as it begins.
        milena.root->SetActive(false);
    }

    // Colour filters on the cut scene's view: a cold grade, then a darker one after the faint.
    for (GameObject* cam : {fin->JaneCutSceneCamera, fin->JaneCutSceneCamera2}) {
        // Either camera may be missing from the level, and then it is passed over.
        Camera* c = CutSceneRig::CameraOf(cam);
        if (!c) continue;
        stage.pause.AddAmbientOcclusion(c);
    }
    // Both filters are put on the first camera at once, the second one disabled. DontShootIE swaps
    // their enabled flags when Saul is struck.
    if (Camera* c = CutSceneRig::CameraOf(fin->JaneCutSceneCamera)) {
        fin->FitreGrafik1 = c->gameObject->AddComponent<ScreenEffect>();
        fin->FitreGrafik1->kind = ScreenEffectKind::ColorGrading;
        fin->FitreGrafik1->intensity = 0.6f;
        fin->FitreGrafik2 = c->gameObject->AddComponent<ScreenEffect>();
        fin->FitreGrafik2->kind = ScreenEffectKind::Vignette;
        fin->FitreGrafik2->enabled = false;
    }
    // Effects belong to a camera, so the vignette of the first would be lost at the switch; the
    // second carries one of its own, on from the start.
    if (Camera* c = CutSceneRig::CameraOf(fin->JaneCutSceneCamera2)) {
        auto* v = c->gameObject->AddComponent<ScreenEffect>();
        v->kind = ScreenEffectKind::Vignette;
    }

    // Sounds.
    fin->AmbianceSound = level.Get("AmbianceSound");
    fin->SadMusic0 = level.Get("SadMusic0");
    fin->SadMusic1 = level.Get("SadMusic1");
    fin->SadMusic2 = level.Get("SadMusic2");
    fin->CryManSound = level.Get("CryManSound");
    fin->IronDoorClosedSound = level.Get("IronDoorClosedSound");
    // The sources sit on the music objects themselves. Roof2 sets their volume late in each
    // ending, after the object was shown.
    if (fin->SadMusic1) fin->SadSound1Source = fin->SadMusic1->GetComponent<AudioSource>();
    if (fin->SadMusic2) fin->SadSound3Source = fin->SadMusic2->GetComponent<AudioSource>();
    fin->sesKaynak = rig.sound;
    fin->GunSound = Clips::Get("revolver_shot");
    fin->SesCinlamasiSound = Clips::Get("ear_ring");
    fin->SufferingManSound = Clips::Get("breath");

    // The dialogue line on the HUD's subtitle plate.
    fin->SublitleText = hud.subtitle;
    // The plate is the parent of the subtitle text. It also takes place 12 in the UI list below,
    // the one entry the cut scene keeps.
    GameObject* subtitlePlate = hud.subtitle ? hud.subtitle->gameObject->parent() : nullptr;
    // The finale's dialogue box: a plate the routines colour in and out, in place of the
    // line's own backdrop.
    if (subtitlePlate) {
        // Starts transparent, so the plate is unseen until Say colours it.
        fin->SublitlesImage = PrefabUi::AddImage(subtitlePlate, kNoBacking, {}, false);
        // Cleared because the new image is now the backdrop; with both, two dark layers would lie
        // behind each line.
        hud.subtitle->backdrop = glm::vec4(0.0f);
    }
    fin->SublitleImageColorTRUE = kBacking;
    fin->SublitleImageColorFalse = kNoBacking;
    fin->SublitleColorSAUL = kSaul;
    fin->SublitleColorMILENA = kMilena;
    fin->ActionText = hud.actionLabel;
    // The HUD: all of it goes for the cut scene but the subtitle (12).
    fin->UI = {Of(hud.healthText),      hud.hintButton,         Of(hud.crosshair),        hud.weaponSwitchButton,
               hud.baseballFireButton,  hud.revolverFireButton, hud.sawoffFireButton,     hud.revolverReloadButton,
               hud.sawoffReloadButton,  Of(hud.joyStick),       Of(hud.lookArea),         Of(hud.crouchButton),
               subtitlePlate,           hud.actionPlace,        hud.medkitUseButton,      hud.mermiPanel,
               stage.pause.pauseButton};

    // The choice, the dark panels, the end screen.
    GameObject* story = PrefabUi::MakeCanvas(scene, "RoofStoryCanvas", PrefabUi::kStoryLayer);
    // Only the first panel hands its Animator out, since the ending without a shot sets "Parvex"
    // on it; the second is merely shown.
    fin->EkranKararmaPanel = Darkening(scene, story, "EkranKararmaPanel", &fin->EkranKararmaPanelAnim);
    fin->EkranKararmaPanel2 = Darkening(scene, story, "EkranKararmaPanel2", nullptr);
    fin->RevolverShootsUI = PrefabUi::Element(scene, "RevolverShootsUI", story, 0.5f, 0.5f, 0, 120, 1100, 200);
    // The two buttons use mirrored offsets, 260 from one edge and -260 from the other, so they sit
    // evenly in the 1100-wide group.
    PrefabUi::AddButton(scene, "ShootButton", fin->RevolverShootsUI, 0.0f, 0.5f, 260, 0, 480, 140, dns,
                        &RoofText::kShoot)
        ->Bind(fin, &Roof2::ShootVoid, "ShootVoid");
    PrefabUi::AddButton(scene, "DontShootButton", fin->RevolverShootsUI, 1.0f, 0.5f, -260, 0, 480, 140, dns,
                        &RoofText::kDontShoot)
        ->Bind(fin, &Roof2::DontShoot, "DontShoot");
    // Stays hidden until the last step of JaneCutSceneIE, so no choice can be made before the
    // dialogue is over.
    fin->RevolverShootsUI->SetActive(false);

    CreditsPrefab credits = CreditsPrefab::Build(scene, dns, stage.pause.pauseMenu);
    credits.youtube->Bind(fin, &Roof2::YoutubeUrlVoid, "YoutubeUrlVoid");
    credits.instagram->Bind(fin, &Roof2::InstagranUrlVoid, "InstagranUrlVoid");
    // EndScreen shows both entries: the credits panel and the main menu button on it.
    fin->CreditMainMenuButton = {credits.panel, Of(credits.mainMenu)};
    // One end screen serves both endings: each shows the locks of the endings not reached.
    fin->GoodEndKilit = fin->GoodEndKilit2 = credits.locks[0];
    // The indices follow the order of EndScreen's parameters: 0 good, 1 bad, 2 alt1, 3 alt2.
    // Changing one side alone would show the wrong locks.
    fin->BadEndKilit = fin->BadEndKilit2 = credits.locks[1];
    fin->Alt1EndKilit = fin->Alt1EndKilit2 = credits.locks[2];
    fin->Alt2EndKilit = fin->Alt2EndKilit2 = credits.locks[3];
    // Three of the ten places are filled and the others become null, which CreditsClickable skips.
    fin->CreditsButtons = {credits.youtube, credits.instagram, credits.mainMenu};
    fin->YoutubeUrl = MenuScene::kVideoUrl;
    fin->InstagramUrl = MenuScene::kPhotosUrl;

    fin->dns = dns;
    // eps, ngps, sps and zss are the shell's own objects, not copies, so what the endings write
    // there is seen by whatever else uses the shell.
    fin->eps = shell.eps;
    fin->bs = bs;
    fin->ngps = shell.ngps;
    fin->sps = shell.sps;
    fin->zss = shell.zss;

    // ------------------------------------------------------------ pickups and the medkit
    auto* pickups = col->AddComponent<RoofBulletControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1, 2, 3, 4, 5, 6}, 7);
    // Reads pickups->Ammos, so it has to follow the call above that sets up the pickups from the
    // level.
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, stage.weapons.revolver, pickups, -1);
    if (rig.ms) rig.ms->MedkitGO = level.Get("MedkitGO");
}

}  // namespace nl
