/*
 * Assembles the first basement's scene in one pass: the shared chapter stage comes first, then the
 * doors, the cell computer, the creatures, the chest, the geometry groups and the save point are
 * built on what the stage returns. Nearly all of it is wiring. Parts of the level are looked up by
 * name, components are added to the player's reach or to the aim, and raw pointers to the level's
 * objects and the shell's stores are copied into their fields. The same stores go to several
 * components, so the doors, the keypad and the save point work on shared progress. The order
 * matters where a later block reads what an earlier one made, as the chest does with the doors.
 */
#include "game/chapters/basement/BasementScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/CarriedKeyIcon.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/basement/BasementDoors.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/BasementBulletControl.h"
#include "game/combat/WeaponSystem.h"
#include "game/combat/CreatureSwitchStart.h"
#include "game/meta/Basarimlar.h"
#include "game/player/Medkit.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/SavePointPrefab.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/ChestPrefab.h"
#include "game/puzzles/BasementPassword.h"
#include "game/puzzles/KeyAim.h"
#include "game/shell/LoadingPanel.h"
#include "game/streaming/Basement1MeshControl.h"

namespace nl {

namespace {

// The creature `name`, standing at the level's spot `name`Spot, hidden until its moment.
GameObject* Creature(Scene& scene, const LevelBuilder::Built& level, const std::string& name,
                     const CreaturePrefab::Wiring& w) {
    // The level marks a creature's place by its name plus "Spot", so "Creature0" stands at
    // "Creature0Spot". Without that spot nothing is built and the caller gets null, which it has
    // to be ready to hold.
    GameObject* spot = level.Get(name + "Spot");
    if (!spot) return nullptr;
    CreaturePrefab c = CreaturePrefab::Build(scene, name.c_str(), CreaturePrefab::Kind::Lumbering,
                                             spot->transform.position(), spot->transform.localEulerAngles().y, w);
    // Hidden only after the build, so the creature is complete when its switch or its cell shows
    // it.
    c.root->SetActive(false);
    return c.root;
}

}  // namespace

void BasementScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Basement1, "basement");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    Basarimlar* bs = stage.achievements.basarimlar;
    PagesPrefab pages = PagesPrefab::Build(scene, shell, hud, stage.pause, rig.actionCol,
                                           {level.Find("Page0"), level.Find("Page1")});
    HintPanelPrefab::BuildGeneral(scene, hud, shell);

    // ------------------------------------------------------------ the doors
    auto* doors = rig.actionCol->AddComponent<BasementDoors>();
    // A row gathers a zone's tag, a hand's name, the member that keeps the hand, the method to run
    // and that method's name as text. The compiler does not check the text against the method, so
    // a rename has to change both. Door1, 9, 10 and 11 belong to the doors; the keypad below takes
    // 2 to 8, so no number is used twice between them.
    static constexpr ActionButton<BasementDoors> kDoors[] = {
        {"Door1", "CorridorEntryDoorHand", &BasementDoors::CorridorEntryDoorHand, &BasementDoors::CorridorEntryDoorVoid,
         "CorridorEntryDoorVoid"},
        {"Door9", "ExitDoorDoorHand", &BasementDoors::ExitDoorDoorHand, &BasementDoors::ExitDoorVoid, "ExitDoorVoid"},
        {"Door10", "VentHand", &BasementDoors::VentHand, &BasementDoors::VentVoid, "VentVoid"},
        {"Door11", "Basement2Hand", &BasementDoors::Basement2Hand, &BasementDoors::Basement2Void, "Basement2Void"},
    };
    // The hands are bound by this call, while the remaining fields of the doors are filled one by
    // one below.
    BindActionButtons(scene, hud, level, doors, kDoors);
    doors->CorridorEntryDoorAnim = level.Door("CorridorEntryDoor");
    doors->CorridorEntryDoorCollider = level.Get("ZoneDoor1");
    doors->ExitorDoorCollider = level.Get("ZoneDoor9");
    doors->sesKaynak = rig.sound;
    doors->basementDoorSound = Clips::Get("door_open");
    doors->CorridorEntryDoorSound = Clips::Get("iron_door");
    doors->SublitleText = hud.subtitle;
    doors->ActionText = hud.actionLabel;
    // The exit's own panel; the save point further down uses the shell's loading panel instead.
    doors->LoadingPanel = LoadingPanelPrefab::BuildExit(scene, shell.dns);
    // The Block B locker-room key, when he carries it.
    CarriedKeyIcon key = CarriedKeyIcon::Build(scene, hud, "LockerKeyIcon", "LockerKeyIconText");
    doors->KeyIcon = key.icon;
    doors->IconText = key.caption;
    doors->bbps = shell.bbps, doors->efdps = shell.efdps, doors->bps = shell.bps, doors->bp2 = shell.bp2s;
    // The shell and the doors use the names aps and apps the other way round: the doors' aps is
    // the AmmoPrefapScript and their apps the AmmoPrefab. Go by the types when moving these
    // assignments, not by the matching names.
    doors->sgs = shell.sgs, doors->dns = shell.dns, doors->gps = shell.gpp, doors->aps = shell.apps;
    doors->apps = shell.aps, doors->phs = shell.php, doors->pdps = shell.pdps, doors->pss = pages.pageScript;
    if (rig.ms) rig.ms->MedkitGO = level.Get("MedkitGO");
    doors->ms = shell.ms, doors->mss = stage.pause.mouseSensivity, doors->bs = bs;

    // ------------------------------------------------------------ the cell computer
    // The aim: a tiny collider that the line of sight puts in the first key it meets, so
    // that one key at a time is pointed at: the computer's keys within 1.5 m of their
    // middle (the untagged area round them where the line meets no key), and the
    // cabinet's key.
    GameObject* aim = scene.CreateObject("BasementKeypadAim", rig.cameraObject);
    aim->tag = "actioncol";
    aim->AddComponent<BoxCollider>();
    // The aim is a child of the camera and is also given the camera's transform, because its place
    // depends on where the player looks.
    KeyAim* aimAt = KeyAim::Attach(aim, &rig.cameraObject->transform);
    // May be null when the computer's part is absent; the target is then added without a middle.
    GameObject* middle = level.Get("Computer/KeysMiddle");
    aimAt->AddTarget(level.Get("Computer"), middle ? &middle->transform : nullptr, "Untagged");
    aimAt->AddTarget(level.Get("ZoneDoor8"));
    auto* keypad = aim->AddComponent<BasementPassword>();
    static constexpr ActionButton<BasementPassword> kKeys[] = {
        {"Door2", "PasswordButtonHand", &BasementPassword::PasswordButtonHand, &BasementPassword::PasswordButtonVoid,
         "PasswordButtonVoid"},
        {"Door8", "cabinKeyHand", &BasementPassword::cabinKeyHand, &BasementPassword::CabinetKeyVoid, "CabinetKeyVoid"},
    };
    BindActionButtons(scene, hud, level, keypad, kKeys);
    // The other keys, and the untagged area round them that gives back the crosshair.
    for (const char* tag : {"Door3", "Door4", "Door5", "Door6", "Door7", "Untagged"}) level.Zone(tag);
    // The computer is optional here: without it there is no key animation, and the keypad's sounds
    // come from the player's own source.
    GameObject* computer = level.Get("Computer");
    if (computer) {
        keypad->PasswordAnimator = computer->AddComponent<Animator>();
        const std::pair<const char*, const char*> keys[] = {{"Key1", "birb"}, {"Key2", "ikib"},  {"Key3", "ucb"},
                                                            {"Key0", "sifirb"}, {"KeyRed", "redb"}, {"KeyGreen", "greenb"}};
        // Each key gets a driver that follows one bool of the shared animator, so Key1 slides down
        // 0.015 while "birb" is set. The keypad sets the bool by this text, so the pairs must keep
        // the keypad's names.
        for (auto [key, param] : keys)
            if (GameObject* k = level.Get(std::string("Computer/") + key))
                PoseDriver::Bool(k, keypad->PasswordAnimator, param, PoseMotion::Slide({0, -0.015f, 0}), 0.06f);
    }
    // Three screens with four variants each, looked up as screen and index: d = 2 on the second
    // screen gives "Computer/Screen2_2".
    for (int d = 0; d < 4; ++d) {
        keypad->TvSecreenNumber1[size_t(d)] = level.Get("Computer/Screen1_" + std::to_string(d));
        keypad->TvSecreenNumber2[size_t(d)] = level.Get("Computer/Screen2_" + std::to_string(d));
        keypad->TvSecreenNumber3[size_t(d)] = level.Get("Computer/Screen3_" + std::to_string(d));
    }
    keypad->Door320 = level.Door("Door320");
    keypad->Door203 = level.Door("Door203");
    keypad->Door303 = level.Door("Door303");
    keypad->Door023 = level.Door("Door023");
    keypad->Door032 = level.Door("Door032");
    keypad->Seskaynak = computer ? computer->AddComponent<AudioSource>() : rig.sound;
    keypad->BeepSound = Clips::Get("beep");
    keypad->JailDoorSound = Clips::Get("iron_door");
    keypad->JailDoorSound2 = Clips::Get("iron_close");
    keypad->CroosHair[0] = hud.crosshair ? hud.crosshair->gameObject : nullptr;
    // The keypad's crosshair goes under the same parent as the normal one, so both share one
    // layout. Without a crosshair or a parent the canvas itself serves.
    GameObject* crossParent = keypad->CroosHair[0] && keypad->CroosHair[0]->transform.parent()
                                  ? keypad->CroosHair[0]->transform.parent()->gameObject
                                  : hud.canvas;
    keypad->CroosHair[1] = PrefabUi::Element(scene, "CrossKeypad", crossParent, 0.5f, 0.5f, 0, 0, 58, 58);
    PrefabUi::AddImage(keypad->CroosHair[1], {0.55f, 1.0f, 0.65f, 0.95f}, "ring", false);
    // Starts hidden, so that the normal crosshair is the one seen until the keypad changes them.
    keypad->CroosHair[1]->SetActive(false);
    keypad->cabinkeyGO = level.Get("cabinkeyGO");
    keypad->bbps = shell.bbps, keypad->efdps = shell.efdps, keypad->bps = shell.bps, keypad->ccs = rig.cc;
    keypad->pdps = shell.pdps, keypad->mss = stage.pause.mouseSensivity, keypad->bs = bs;
    // The doors' store gets the same five animators as the keypad, so a door opened in play and
    // one restored from progress are the same object. This must follow the keypad's own lookups,
    // or the store would receive nulls.
    if (PassDoorsPref* p = shell.pdps) {
        p->door320Anim = keypad->Door320, p->Door203Anim = keypad->Door203, p->Door303Anim = keypad->Door303;
        p->Door023Anim = keypad->Door023, p->Door032Anim = keypad->Door032;
    }

    // ------------------------------------------------------------ the creatures
    // The chapter's switch: one in the vent room always, one by the second basement's door
    // unless he saved, one in the corridor once he has.
    CreaturePrefab::Wiring w{&rig.player->transform, rig.gps, shell.zss, bs, stage.weapons.bat};
    // A creature without a spot is still pushed, as null, so that the others keep their index in
    // the list.
    if (CreatureSwitchStart* sw = shell.creatureStart; sw && sw->creatures)
        for (const char* name : {"Creature0", "Creature1", "Creature2"}) sw->creatures->push_back(Creature(scene, level, name, w));
    // The cells', let out as each cell opens.
    const char* cells[] = {"Cell320Creature", "Cell203Creature", "Cell303Creature", "Cell023Creature", "Cell032Creature"};
    // The position in the list is the cell's number for the keypad: 0 is cell 320, 1 is 203, 2 is
    // 303, 3 is 023 and 4 is 032. Reordering the names would let out the wrong creature.
    for (size_t i = 0; i < 5; ++i) keypad->CreatureGO[i] = Creature(scene, level, cells[i], w);

    // ------------------------------------------------------------ the chest and the pickups
    // The chest's wheel padlock opens on the figures scratched above it.
    ChestPrefab chest = ChestPrefab::Build(scene, hud, rig, shell, bs, level.Get("ChestPlace"), {0, 0, 0}, 0.0f,
                                           {3, 1, 0, 2});
    // The doors were made long before the chest, so their padlock hand can only be filled in here.
    // It stays null when the chest has no lock.
    doors->ChestHand = chest.lock ? chest.lock->ChestHand : nullptr;
    auto* pickups = rig.actionCol->AddComponent<BasementBulletControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1, 2, 3, 4, 7}, 8);
    // Follows the call that fills the pickups from the level, so the ammo store gets the list as
    // that call leaves it.
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, stage.weapons.revolver, pickups, 2);  // the trigger

    // ------------------------------------------------------------ the geometry groups
    auto* meshes = rig.actionCol->AddComponent<Basement1MeshControl>();
    // Addresses of the eleven mesh members, in order, so that the index in the loop picks both the
    // member and the level's name: i = 7 puts "Mesh7" into Mesh7.
    GameObject** groups[] = {&meshes->Mesh0, &meshes->Mesh1, &meshes->Mesh2, &meshes->Mesh3,
                             &meshes->Mesh4, &meshes->Mesh5, &meshes->Mesh6, &meshes->Mesh7,
                             &meshes->Mesh8, &meshes->Mesh9, &meshes->Mesh10};
    for (int i = 0; i < 11; ++i) *groups[i] = level.Get("Mesh" + std::to_string(i));
    meshes->sgs = shell.sgs;
    meshes->b1mcs = meshes;
    // Has to run before the loop below, which reads the rows to ask the level for a zone per tag.
    meshes->AuthorRows();
    for (const MeshZones::Row& r : meshes->rows) level.Zone(r.tag);

    // ------------------------------------------------------------ the save point and arrivals
    if (SaveGame* s = shell.sgs) {
        s->bs = bs;
        s->ps = pages.pageScript;
        s->css = rig.cc;
        GameObject* spot = level.Get("SaveSpot");
        // If the level has no "SaveSpot", the save point stands at the stage's feet position,
        // turned to 90 degrees.
        SavePointPrefab::Build(scene, *s, hud, *shell.loading, SavePointPrefab::Which::Basement,
                               spot ? spot->transform.position() : stage.feet,
                               spot ? spot->transform.localEulerAngles().y : 90.0f);
    }
    if (BasementPosition* bp = shell.bps) {
        bp->MeshVentRoomGO = level.Get("VentRoom");
        bp->MeshPasswordCorridorGO = level.Get("Corridor");
    }
}

}  // namespace nl
