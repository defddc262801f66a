/*
 * Assembles the second basement once, when the scene is built. ChapterStage supplies the shell,
 * level, HUD and player rig; one Basement2 component on the player's action collider then receives
 * pointers to nearly everything the chapter touches. Most of these are looked up in the level by
 * name, while Carl, the ghosts, the weak torch, the carried-item icons and the filling bar are
 * created here. The story itself runs later, through the action buttons' methods and the start
 * callback registered on the last line of Build. Many objects are switched off as soon as they are
 * stored, so they wait for the chapter to show them.
 */
#include "game/chapters/basement2/Basement2Scene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/anim/TransformTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LampFlicker.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/basement2/Basement2.h"
#include "game/chapters/basement2/ElectricFlash.h"
#include "game/chapters/basement2/LightControl.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/Basement2BulletControl.h"
#include "game/combat/GunsPrefaps.h"
#include "game/combat/StoryFigure.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "game/player/Medkit.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/progress/Basement2Position.h"
#include "game/streaming/Basement2Mesh.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"

namespace nl {

namespace {

// Waking on the floor: lying on his side, rolling onto his back, sitting up, standing,
// turned to the door.
TransformTrack StandUp(glm::vec3 start) {
    // The positions are offsets from start, so moving the camera's object in the level moves the
    // whole wake-up with it; the angles are absolute. From a start of (0, 0, 0) the last key, at
    // 12.3 s, leaves the camera at (-0.8, 1.52, 0), level and facing a yaw of -90.
    TransformTrack t;
    t.Key(0.0, start, glm::vec3(-30.0f, -90.0f, 80.0f))
        .Key(3.0, start + glm::vec3(-0.1f, 0.1f, 0.0f), glm::vec3(-55.0f, -80.0f, 40.0f))
        .Key(6.0, start + glm::vec3(-0.4f, 0.6f, 0.1f), glm::vec3(25.0f, -100.0f, 10.0f))
        .Key(9.0, start + glm::vec3(-0.6f, 1.1f, 0.0f), glm::vec3(10.0f, -85.0f, -4.0f))
        .Key(12.3, start + glm::vec3(-0.8f, 1.52f, 0.0f), glm::vec3(0.0f, -90.0f, 0.0f));
    return t;
}

// The crawl: east through the grille, north behind the wall, west out onto the dark side.
TransformTrack Crawl() {
    // Unlike StandUp, these are fixed coordinates, so they have to be edited by hand if the vent
    // moves in the level. The long leg goes from z 34.6 to 39.6 between 3.4 s and 8.6 s, about one
    // unit a second; the last leg covers 7.7 units in 2.2 s and is much quicker.
    TransformTrack t;
    t.Key(0.0, {-864.6f, 1.45f, 34.0f}, glm::vec3(5.0f, 90.0f, 0.0f))
        .Key(2.2, {-862.7f, 1.45f, 34.0f}, glm::vec3(5.0f, 90.0f, 3.0f))
        .Key(3.4, {-862.6f, 1.5f, 34.6f}, glm::vec3(0.0f, 0.0f, -3.0f))
        .Key(8.6, {-862.6f, 2.0f, 39.6f}, glm::vec3(-4.0f, 0.0f, 3.0f))
        .Key(9.8, {-862.7f, 2.05f, 40.2f}, glm::vec3(0.0f, -90.0f, 0.0f))
        .Key(12.0, {-870.4f, 2.1f, 40.2f}, glm::vec3(0.0f, -90.0f, 0.0f));
    return t;
}

}  // namespace

void Basement2Scene::Build(Scene& scene) {
    // The references below point into this local stage and end with Build. What the chapter needs
    // afterwards is therefore stored in the components as pointers of their own.
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Basement2, "basement2");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    DilNumber* dns = shell.dns;
    Basarimlar* bs = stage.achievements.basarimlar;
    GameObject* col = rig.actionCol;
    PagesPrefab pages = PagesPrefab::Build(scene, shell, hud, stage.pause, col, {level.Find("Page0"), level.Find("Page1")});

    // Created before the hint panel and the action buttons, since both are handed this pointer.
    auto* b2 = col->AddComponent<Basement2>();
    SoruIsaretiGenel* hint = HintPanelPrefab::BuildGeneral(scene, hud, shell);
    if (hint) hint->b2s = {b2};

    // ------------------------------------------------------------ what the player presses
    using B = Basement2;
    // Each row ties a zone's tag to a button name, the Basement2 field that keeps the button, the
    // method it runs and that method's name as text. Some tags, such as Door9, Door14 and Door20,
    // are used again below to fill a collider field, so renaming one means changing both places.
    static constexpr ActionButton<B> kActions[] = {
        {"Door3", "FirstDoorHand", &B::FirstDoorHand, &B::StartDoorVoid, "StartDoorVoid"},
        {"Door7", "Door2Hand", &B::Door2Hand, &B::Door2Void, "Door2Void"},
        {"Door9", "VentClimpHand", &B::VentClimpHand, &B::VentClimpVoid, "VentClimpVoid"},
        {"Door13", "OilCanHand", &B::OilCanHand, &B::OilCanHandVoid, "OilCanHandVoid"},
        {"Door14", "OilHand", &B::OilHand, &B::OilHandVoid, "OilHandVoid"},
        {"Door15", "GeneratorOilHand", &B::GeneratorOilHand, &B::GeneratorOilHandVoid, "GeneratorOilHandVoid"},
        {"Door16", "GeneratorHandleHand", &B::GeneratorHandleHand, &B::GeneratorHandleHandVoid,
         "GeneratorHandleHandVoid"},
        {"Door18", "QuitDoorHand", &B::QuitDoorHand, &B::QuitDoorVoid, "QuitDoorVoid"},
        {"Door19", "GasCanFullHand", &B::GasCanFullHand, &B::GasCanFullTakeVoid, "GasCanFullTakeVoid"},
        {"Door20", "DrawerHand", &B::DrawerHand, &B::DrawerVoid, "DrawerVoid"},
        {"Door21", "DressingRoomKeyHand", &B::DressingRoomKeyHand, &B::DressingRoomKeyVoid, "DressingRoomKeyVoid"},
        {"Door22", "Drawer2Hand", &B::Drawer2Hand, &B::Drawer2Void, "Drawer2Void"},
        {"Door23", "SawoffHand", &B::SawoffHand, &B::SawoffVoid, "SawoffVoid"},
    };
    BindActionButtons(scene, hud, level, b2, kActions);

    // ------------------------------------------------------------ the gasoline room
    b2->FirstDoorAnim = level.Door("FirstDoor");
    // Get takes an object's name or a path: "FirstDoorMarkCollider/FirstDoorMark" below is the
    // mark under its collider. Zone takes a "DoorN" tag, and Door gives the animator of a moving
    // part.
    b2->FirstDoorCollider = level.Get("FirstDoorCollider");
    b2->FirstDoorMarkCollider = level.Get("FirstDoorMarkCollider");
    b2->FirstDoorMark = level.Get("FirstDoorMarkCollider/FirstDoorMark");
    b2->FirstDoorAnimOpenCollider = level.Zone("Door4");
    b2->FirstDoorAnimCollider = level.Zone("Door5");
    b2->DrawerAnim = level.Door("Drawer");
    b2->DrawerCollider = level.Zone("Door20");
    b2->DressingRoomKey = level.Get("DressingRoomKey");
    b2->OilCollider = level.Zone("Door14");
    b2->OilCanGo2 = level.Get("OilCanGo2");
    b2->GasCan2Anim = level.Door("OilCanGo2");
    if (GameObject* z = level.Zone("Door19")) b2->GasCanCollider = z->GetComponent<Collider>();
    // Only the collider is switched off, not the zone's object, so turning the full can's zone on
    // later means enabling this component; activating the object is not enough.
    Enable(b2->GasCanCollider, false);
    b2->FullOilCanMark = level.Get("FullOilCanMark");
    // The wake-up: the camera rises from the floor while the body waits.
    b2->PlayerStandUpGO = CutSceneRig::ReadyCamera(level.Get("PlayerStandUpGO"));
    // The track starts from the camera's own local position, which is read here, so the object has
    // to exist first. Without it PlayerStandUpAnim stays null.
    if (b2->PlayerStandUpGO)
        b2->PlayerStandUpAnim = CutSceneRig::Path(b2->PlayerStandUpGO, "su", StandUp(b2->PlayerStandUpGO->transform.localPosition));
    b2->StandUpSound = level.Get("StandUpSound");

    // ------------------------------------------------------------ the corridor, door 2 and the vent
    b2->LightCorridor = level.Get("LightCorridor");
    b2->LampExplationCollider = level.Zone("Door6");
    b2->VentDoorAnim = level.Door("VentDoor");
    b2->VentDoorOpenCollider = level.Zone("Door8");
    b2->VentClimpCollider = level.Zone("Door9");
    b2->Drawer2Anim = level.Door("Drawer2");
    b2->Drawer2Collider = level.Zone("Door22");
    b2->Ammo0GO = level.Get("Ammo0");
    {
        // SpotFeet returns the position and writes the facing through the pointer, so yaw is only
        // meaningful after the call.
        float yaw = 0.0f;
        glm::vec3 feet = level.SpotFeet("CarlSpot", &yaw);
        StoryFigure carl = StoryFigure::Build(scene, "Carl", StoryFigure::Look::Carl, feet, yaw, 1.6f);
        // Carl is built in place and hidden at once; the chapter only has to activate the stored
        // root to make him appear.
        carl.root->SetActive(false);
        b2->Carl = carl.root;
    }
    b2->PlayerAnim = CutSceneRig::ReadyCamera(level.Get("PlayerAnim"));
    // The crawl's flag is set already at build time, whereas "su" is left unset for the wake-up,
    // so the chapter doesn't need to raise "climb" itself.
    if (Animator* climb = CutSceneRig::Path(b2->PlayerAnim, "climb", Crawl())) climb->SetBool("climb", true);
    b2->PLayerCam = rig.camera;
    b2->b2ps = shell.b2ps;

    // The player's light: his torch, off until the corridor's lamp bursts, and the weak,
    // failing one he has after the climb.
    b2->PlayerLight = rig.flashlight ? rig.flashlight->gameObject : nullptr;
    // PlayerLight and PlayerFlashLight are the same object under two fields: hiding either one
    // hides both. PlayerFlashLightOp is the Light component on it, for changing its brightness.
    b2->PlayerFlashLight = b2->PlayerLight;
    b2->PlayerFlashLightOp = rig.flashlight;
    Show(b2->PlayerLight, false);
    // A child of the camera object, so the beam follows the view. It is a separate light and not a
    // dimmed torch, which lets the chapter swap the two by activating one object and hiding the
    // other.
    GameObject* weak = scene.CreateObject("Flashlight2", rig.cameraObject);
    auto* weakLight = weak->AddComponent<Light>();
    weakLight->type = LightType::Spot;
    weakLight->color = glm::vec3(0.95f, 0.85f, 0.65f);
    weakLight->intensity = 0.7f;
    weakLight->range = 9.0f;
    weakLight->spotAngle = 40.0f;
    auto* failing = weak->AddComponent<LampFlicker>();
    failing->light = weakLight;
    failing->amount = 0.8f;
    // The flicker has its own intensity next to the light's. Both are 0.7, so a change to one
    // belongs in the other too.
    failing->intensity = 0.7f;
    failing->seed = 62;
    weak->SetActive(false);
    b2->PlayerFlashLight2 = weak;

    // ------------------------------------------------------------ the dark side
    b2->FlashAnimCollider = level.Zone("Door10");
    b2->FlashAnim2Collider = level.Get("FlashAnim2Collider");
    b2->VentGhostCollider = level.Zone("Door11");
    b2->GhostColliderPerent = level.Get("GhostColliderPerent");
    b2->GhostsCollider0 = level.Zone("Door12");
    b2->GhostsCollider2 = level.Zone("Door17");
    b2->OilCanGo = level.Get("OilCanGo");
    if (GameObject* cable = level.Get("FlashAnim")) {
        // This animator is given no pose here. It carries the "flash" and "flash2" flags, which
        // ElectricFlash polls in each Update, so the chapter drives the sparks without knowing
        // that component.
        b2->FlashAnim = cable->AddComponent<Animator>();
        auto* sparks = cable->AddComponent<ElectricFlash>();
        sparks->anim = b2->FlashAnim;
        if (GameObject* l = level.Get("FlashAnim/SparkLight")) sparks->light = l->GetComponent<Light>();
        sparks->glow = level.Get("FlashAnim/Spark");
    }
    // The dark side's ghosts haunt where they show.
    CreaturePrefab::Wiring ghosts{&rig.player->transform, rig.gps, shell.zss, stage.achievements.basarimlar,
                                  stage.weapons.bat};
    // The index links three things: for i = 2 the spot "Ghost2Spot" places the creature "Ghost2",
    // and its root lands in Ghosts[2]. All of them share one wiring to the player and his weapons.
    for (size_t i = 0; i < b2->Ghosts.size(); ++i) {
        const std::string n = "Ghost" + std::to_string(i);
        float yaw = 0.0f;
        glm::vec3 feet = level.SpotFeet(n + "Spot", &yaw);
        b2->Ghosts[i] = CreaturePrefab::Haunting(scene, n.c_str(), feet, yaw, ghosts).root;
    }

    // ------------------------------------------------------------ the generator room
    b2->DoorCorridorAnim = level.Door("DoorCorridor");
    b2->DoorCorridorCollider = level.Get("DoorCorridorCollider");
    b2->GeneratorOilCollider = level.Zone("Door15");
    b2->GeneratorHandleCollider = level.Zone("Door16");
    b2->OilCanGo3 = level.Get("OilCanGo3");
    // The needle and, below, the lever each get their own animator and a pose bound to a flag on
    // it. Setting "gao" turns the needle by -140 degrees about x, and setting "gho" turns the
    // lever by -75 degrees about z.
    if (GameObject* needle = level.Get("GeneratorArrow")) {
        b2->GeneratorArrowAnim = needle->AddComponent<Animator>();
        PoseDriver::Bool(needle, b2->GeneratorArrowAnim, "gao", PoseMotion::Turn(-140.0f, {1, 0, 0}), 16.8f);
    }
    if (GameObject* lever = level.Get("GeneratorHandle")) {
        b2->GeneratorHandleAnim = lever->AddComponent<Animator>();
        PoseDriver::Bool(lever, b2->GeneratorHandleAnim, "gho", PoseMotion::Turn(-75.0f, {0, 0, 1}), 0.5f);
    }
    b2->SawoffgGO = level.Get("SawoffgGO");
    auto* lamp = col->AddComponent<LightControl>();
    lamp->FlashLight = level.Get("GeneratorLamp");
    // The returned objects are not kept; the calls are made for what Zone does with the tags.
    for (const char* tag : {"Door1", "Door2"}) level.Zone(tag);
    if (rig.ms) rig.ms->MedkitGO = level.Get("MedkitGO");

    // ------------------------------------------------------------ the geometry groups
    // Rooms out of sight go off as he walks; their furniture only, so the nav mesh stays.
    auto* meshes = col->AddComponent<Basement2Mesh>();
    meshes->viewOnly = true;
    meshes->Mesh0 = level.Get("Mesh0"), meshes->Mesh00 = level.Get("Mesh00");
    meshes->Mesh1 = level.Get("Mesh1"), meshes->Mesh1and1 = level.Get("Mesh1and1");
    // The regularly named groups are filled through their addresses: i = 0 fetches "Mesh2" and i =
    // 8 fetches "Mesh10". The four above don't fit that numbering and are set by hand. The loop's
    // 9 must match the length of this array.
    GameObject** groups[] = {&meshes->Mesh2, &meshes->Mesh3, &meshes->Mesh4, &meshes->Mesh5, &meshes->Mesh6,
                             &meshes->Mesh7, &meshes->Mesh8, &meshes->Mesh9, &meshes->Mesh10};
    for (int i = 0; i < 9; ++i) *groups[i] = level.Get("Mesh" + std::to_string(i + 2));
    meshes->bps2 = shell.bp2s;
    meshes->b2ms = meshes;
    // Keep this order: the group pointers are set before the rows are authored, and the loop after
    // it walks those rows to request a zone for each tag.
    meshes->AuthorRows();
    for (const MeshZones::Row& r : meshes->rows) level.Zone(r.tag);

    // ------------------------------------------------------------ sounds
    b2->SesKaynak = col->AddComponent<AudioSource>();
    b2->CloseDoorSound = Clips::Get("door_locked");
    b2->OpenDoorSound = Clips::Get("door_open");
    b2->LightPatSound = Clips::Get("bulb_pop");
    b2->GasCanSound = Clips::Get("metal_thump");
    b2->DrawerSound = Clips::Get("drawer_open");
    // These sounds are objects in the level, unlike the clips above, which are plain audio data.
    // Each is looked up under the same name as its field, so a renamed level object has to be
    // renamed here as well.
    const std::pair<GameObject* B::*, const char*> sounds[] = {
        {&B::HardKnockDoorSound, "HardKnockDoorSound"},
        {&B::VentOPenSound, "VentOPenSound"},
        {&B::TakTAKSound, "TakTAKSound"},
        {&B::ElectiricZapSound, "ElectiricZapSound"},
        {&B::ElectiricZapSound2, "ElectiricZapSound2"},
        {&B::DoorOpenSound2GO, "DoorOpenSound2GO"},
        {&B::HorrorTansionSound, "HorrorTansionSound"},
        {&B::HorrorTansionSound2, "HorrorTansionSound2"},
        {&B::HorrorTansionSound3, "HorrorTansionSound3"},
        {&B::OilFillingCanSound, "OilFillingCanSound"},
        {&B::OilFillingGeneratorSound, "OilFillingGeneratorSound"},
        {&B::GeneratorTurnOnSound, "GeneratorTurnOnSound"},
    };
    for (auto [field, name] : sounds) b2->*field = level.Get(name);

    // ------------------------------------------------------------ the player's controls and weapons
    b2->ccs = b2->css = rig.cc;
    b2->Guns = rig.guns;
    // Without the weapons store the three handles stay null.
    if (GunsPrefaps* g = shell.gpp) {
        b2->SawoffHandle = g->SawoffFPS;
        b2->RevolverHandle = g->RevolverFPS;
        b2->BaseballHandle = g->BaseballBateFPS;
    }
    b2->SawoffFireButton = hud.sawoffFireButton;
    b2->SawoffReloadButton = hud.sawoffReloadButton;
    b2->RevolverFireButton = hud.revolverFireButton;
    b2->RevolverReloadButton = hud.revolverReloadButton;
    b2->BaseballAttackButton = hud.baseballFireButton;
    b2->MermiImage = hud.mermiPanel;
    // Basement2 picks from this array and the next by position, so the order is part of the
    // contract. The same buttons are also kept in the single fields above.
    b2->FireButtons = {hud.revolverFireButton, hud.sawoffFireButton, hud.baseballFireButton};
    // Ten slots, in a fixed order. A missing joystick, look area or crouch button leaves a null in
    // its slot, so the later entries don't move up; code walking the array has to expect that.
    b2->ReloadButtons = {hud.revolverReloadButton,
                         hud.sawoffReloadButton,
                         hud.weaponSwitchButton,
                         hud.hintButton,
                         hud.mermiPanel,
                         stage.pause.pauseButton,
                         hud.medkitUseButton,
                         hud.joyStick ? hud.joyStick->gameObject : nullptr,
                         hud.lookArea ? hud.lookArea->gameObject : nullptr,
                         hud.crouchButton ? hud.crouchButton->gameObject : nullptr};

    // ------------------------------------------------------------ the carried items on screen
    // The locker-room key, in the item place; the gas can under it, with its caption and
    // the bar that fills while it pours.
    b2->KeyIcon = PrefabUi::Element(scene, "LockerKeyIcon", hud.itemIconPlace, 0.5f, 0.5f, 0, 0, 100, 100);
    PrefabUi::AddImage(b2->KeyIcon, glm::vec4(1.0f), "item_key", false);
    b2->KeyIcon->SetActive(false);
    // Placed on the canvas itself, not in the item place the key uses, so the two can be shown at
    // the same time.
    b2->GasCanIcon = PrefabUi::Element(scene, "GasCanIcon", hud.canvas, 0.0f, 0.0f, 90, 510, 100, 100);
    // Its picture is tinted: grey while it is empty, orange once it is full.
    b2->GasCanIconImage = PrefabUi::AddImage(b2->GasCanIcon, {0.62f, 0.6f, 0.56f, 1.0f}, "item_gascan", false);
    // A child of the can's icon, so showing or hiding the icon takes the caption with it. The text
    // starts empty and is filled in later.
    b2->OilEmptyText = PrefabUi::Label(scene, "OilEmptyText", b2->GasCanIcon, {0.0f, 0.5f, 360, 0, 480, 100}, "", 34);
    b2->OilEmptyText->alignment = TextAlign::MiddleLeft;
    b2->GasCanIcon->SetActive(false);
    // The same value as the field's default in the header; this assignment is the one that counts,
    // so a new colour has to be set here.
    b2->GasCanFull = {0.95f, 0.55f, 0.12f, 1.0f};
    b2->FillingBar = PrefabUi::Element(scene, "FillingBar", hud.canvas, 0.5f, 0.0f, 0, 220, 600, 28);
    PrefabUi::AddImage(b2->FillingBar, {0.05f, 0.05f, 0.05f, 0.7f}, {}, false);
    b2->FillingBarFill = PrefabUi::Element(scene, "FillingBarFill", b2->FillingBar, 0.0f, 0.5f, 4, 0, 592, 20);
    // With the pivot on the left edge, the fill grows to the right while its left end stays put.
    // It is 592 wide inside a bar of 600 and starts at 4, which leaves a border of 4 at both ends.
    if (auto* r = b2->FillingBarFill->GetComponent<RectTransform>()) r->pivot = {0.0f, 0.5f};
    PrefabUi::AddImage(b2->FillingBarFill, {0.9f, 0.62f, 0.15f, 0.95f}, {}, false);
    b2->FillingBar->SetActive(false);

    // ------------------------------------------------------------ stores and labels
    b2->bp2s = b2->bpref2s = shell.bp2s;
    b2->bp = shell.bps;
    b2->bbps = shell.bbps;
    b2->gps = shell.gpp;
    // The names cross over on purpose of type: Basement2's aps is an AmmoPrefapScript and comes
    // from the shell's apps, while its apps and amps are AmmoPrefab pointers and come from the
    // shell's aps.
    b2->aps = shell.apps;
    b2->apps = b2->amps = shell.aps;
    b2->pphs = shell.php;
    b2->pss = pages.pageScript;
    b2->ms = shell.ms;
    b2->mss = stage.pause.mouseSensivity;
    b2->bs = bs;
    b2->dns = dns;
    b2->LoadingPanel = LoadingPanelPrefab::BuildExit(scene, dns);
    b2->SublitleText = hud.subtitle;
    b2->IconText = hud.iconText;
    b2->ActionText = hud.actionLabel;

    // ------------------------------------------------------------ the pickups
    auto* pickups = col->AddComponent<Basement2BulletControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1, 2}, 7);
    // Has to follow the call above, which is given the pickups component to set up; the ammo store
    // then gets the same Ammos.
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, stage.weapons.revolver, pickups, -1);

    // The loading screen's continue wakes him up.
    stage.OnContinue([b2] { b2->StartVoid(); });
}

}  // namespace nl
