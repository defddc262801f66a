/*
 * Assembles the playable Block B scene. Build first creates the common chapter stage, whose shell,
 * HUD, player rig and level supply what the rest is wired from. It puts the chapter's behaviours
 * on the player's interaction collider, then fills their fields with level objects looked up by
 * name, progress stores, sounds and interface elements. Figures, creatures and overlays are
 * created hidden, for the behaviours to show when the story calls for them. Several objects are
 * shared between behaviours, so some fields must be set before later sections copy them. Last, the
 * loading screen's continue is bound to the opening.
 */
#include "game/chapters/bblock/BBlockScene.h"

#include <string>

#include "engine/anim/TransformTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/bblock/BBlock.h"
#include "game/chapters/bblock/BBlockCamera.h"
#include "game/chapters/bblock/BBlockCameraCut.h"
#include "game/chapters/bblock/BBlockDoors.h"
#include "game/chapters/bblock/CameraSound.h"
#include "game/combat/CarlAiAblock.h"
#include "game/combat/CreatureSwitchStart.h"
#include "game/combat/CreautureCut.h"
#include "game/combat/StoryFigure.h"
#include "game/combat/Zombie.h"
#include "game/player/Medkit.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/ChestPrefab.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/BBlockBulletControl.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/ViewfinderPrefab.h"
#include "game/progress/CameraPref.h"
#include "game/streaming/SchoolBBlockMeshControl.h"
#include "game/streaming/lightonoff.h"

namespace nl {

namespace {

// BBlock and BBlockCameraCut both recolour the same subtitle backing, so they are given the same
// pair of colours and the backing looks alike whichever of them sets it.
constexpr glm::vec4 kBacking{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kNoBacking{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kCameraman{0.72f, 0.86f, 1.0f, 1.0f};  // pale blue: the tape's voice

// Null in gives null out, so a missing zone leaves a null entry in the collider arrays.
Collider* ColliderOf(GameObject* o) { return o ? o->GetComponent<Collider>() : nullptr; }


// The creature lunges at the cameraman, and he falls backwards.
TransformTrack Lunge(GameObject* o) {
    // An object the level lacks gets a track without keys.
    TransformTrack t;
    if (!o) return t;
    glm::vec3 p = o->transform.localPosition;
    glm::vec3 e = o->transform.localEulerAngles();
    // The keys hold absolute local poses read at build time, so the object must already stand in
    // its place. From (1, 0, 2) it ends at (1.35, 0, 1.8), pitched 25 further forward, at key time
    // 0.4.
    t.Key(0.0, p, e).Key(0.4, p + glm::vec3(0.35f, 0.0f, -0.2f), e + glm::vec3(25.0f, 0.0f, 0.0f));
    return t;
}

// Built like Lunge from the pose at build time, but slower (0.7 against 0.4) and pitched the other
// way by 85, almost flat. The rise of 0.12 goes with the tilt.
TransformTrack Fall(GameObject* o) {
    TransformTrack t;
    if (!o) return t;
    glm::vec3 p = o->transform.localPosition;
    glm::vec3 e = o->transform.localEulerAngles();
    t.Key(0.0, p, e).Key(0.7, p + glm::vec3(0.2f, 0.12f, 0.0f), e + glm::vec3(-85.0f, 0.0f, 0.0f));
    return t;
}

// An on-screen item icon: the item's picture from the HUD's icon set, on its plate.
GameObject* Icon(Scene& scene, const char* name, GameObject* parent, float y, const char* picture) {
    GameObject* o = PrefabUi::Element(scene, name, parent, 0.0f, 0.0f, 90, y, 100, 100);
    PrefabUi::AddImage(o, glm::vec4(1.0f), picture, false);
    // Starts hidden; BBlock shows it when the item is taken, or at the scene's start if the stores
    // say it is already held.
    o->SetActive(false);
    return o;
}


}  // namespace

// Runs once to wire a fresh scene. The order matters where a later section reads a field set by an
// earlier one, as with the cut-scene collider, the pickups and the pages.
void BBlockScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::BBlock, "school/bblock");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    DilNumber* dns = shell.dns;
    Basarimlar* bs = stage.achievements.basarimlar;
    GameObject* col = rig.actionCol;

    // These share one object because the zones are answered through trigger callbacks on the
    // player's interaction collider. The audio source added with them is used by both the doors
    // and the cut scenes.
    auto* bblock = col->AddComponent<BBlock>();
    auto* doors = col->AddComponent<BBlockDoors>();
    auto* camera = col->AddComponent<BBlockCamera>();
    auto* cut = col->AddComponent<BBlockCameraCut>();
    auto* cameraSound = col->AddComponent<CameraSound>();
    AudioSource* sounds = col->AddComponent<AudioSource>();

    // ------------------------------------------------------------ geometry and light zones
    // The rooms' furniture and lamps around the player, and the stalls' bulb.
    auto* meshes = col->AddComponent<SchoolBBlockMeshControl>();
    // Pointers to the six separate fields, so that a loop can fill them by number: i = 2 puts the
    // level's "Mesh2" into meshes->Mesh2.
    GameObject** groups[] = {&meshes->Mesh0, &meshes->Mesh1, &meshes->Mesh2,
                             &meshes->Mesh3, &meshes->Mesh4, &meshes->Mesh5};
    for (int i = 0; i < 6; ++i) *groups[i] = level.Get("Mesh" + std::to_string(i));
    // Has to come before the loop over meshes->rows, which asks the level for a zone per row tag.
    meshes->AuthorRows();
    meshes->viewOnly = true;  // furniture and lamps, all in place at the bake
    for (const MeshZones::Row& r : meshes->rows) level.Zone(r.tag);
    auto* stallLight = col->AddComponent<lightonoff>();
    stallLight->lightGO = level.Get("StallLight");
    // The returned objects are not needed here, since the zones are recognised by tag when the
    // player meets them.
    level.Zone("lighton"), level.Zone("lightoff");

    // ------------------------------------------------------------ what the player does
    static constexpr ActionButton<BBlock> kKeys[] = {
        {"Door13", "BasementKeyHand", &BBlock::BasementKeyHand, &BBlock::BasementKeyVoid, "BasementKeyVoid"},
        {"Door29", "UpstairKeyCardHand", &BBlock::UpstairKeyCardHand, &BBlock::UpstairKeyCardVoid,
         "UpstairKeyCardVoid"},
    };
    // Each row gives a zone tag, a button name, the BBlock field for that button and the method to
    // run with its name. The chest's button is not in the table: it comes from the chest's padlock
    // further down.
    BindActionButtons(scene, hud, level, bblock, kKeys);
    static constexpr ActionButton<BBlockDoors> kDoors[] = {
        {"1", "CameraAblockHand", &BBlockDoors::CameraAblockHand, &BBlockDoors::CameraAblockDoorVoid,
         "CameraAblockDoorVoid"},
        {"Door1", "LockerHand", &BBlockDoors::LockerHand, &BBlockDoors::LockerVoid, "LockerVoid"},
        {"Door8", "DressingRoomHand", &BBlockDoors::DressingRoomHand, &BBlockDoors::DressingRoomDoorVoid,
         "DressingRoomDoorVoid"},
        {"Door9", "ToiletDoorHand", &BBlockDoors::ToiletDoorHand, &BBlockDoors::ToiletDoorVoid, "ToiletDoorVoid"},
        {"Door10", "ToiletCabinHand", &BBlockDoors::ToiletCabinHand, &BBlockDoors::ToiletCabinVoid,
         "ToiletCabinVoid"},
        {"Door14", "ABlockDoorHand", &BBlockDoors::ABlockDoorHand, &BBlockDoors::ABlockDoorVoid, "ABlockDoorVoid"},
    };
    // Lockers and stalls have one row each, under their first tag, because BBlockDoors keeps a
    // single button per group. Which locker or stall a press means is settled by the lbool and
    // tcbool flags, not by the button.
    BindActionButtons(scene, hud, level, doors, kDoors);

    // ------------------------------------------------------------ the corridor's lockers and the stalls
    for (int i = 0; i < 7; ++i) {
        // Level names count from 1 and the arrays from 0: i = 0 takes "Locker1/Door", "l1Mark" and
        // "Door1". OnTriggerStay uses the same offset, so a flag, its animator and its collider
        // share an index.
        const std::string n = std::to_string(i + 1);
        doors->LockerAnim[i] = level.Door("Locker" + n + "/Door");
        doors->lMark[i] = level.Get("l" + n + "Mark");
        doors->lockerCollider[i] = ColliderOf(level.Zone("Door" + n));
    }
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        doors->ToiletCabinAnim[i] = level.Door("Cabin" + n + "/Door");
        doors->cabiMark[i] = level.Get("cabi" + n + "Mark");
        // Stall zones carry on the door numbering while their doors and marks start at 1: i = 2
        // pairs "Cabin3/Door" with "Door12".
        doors->cabinCollider[i] = ColliderOf(level.Zone("Door" + std::to_string(i + 10)));
    }

    // ------------------------------------------------------------ the doors
    doors->DressingRoomDoorAnim = level.Door("DressingRoomDoor");
    doors->ToiletDoorAnim = level.Door("ToiletDoor");
    // The order is fixed: DressingRoomDoorVoid works on index 0 and ToiletDoorVoid on index 1.
    // Swapped, opening one door would switch off the other's zone.
    doors->doorsCollider = {ColliderOf(level.Zone("Door8")), ColliderOf(level.Zone("Door9"))};
    doors->dresroomMark = level.Get("dresroomMark");
    doors->toiroomMark = level.Get("toiroomMark");
    doors->TurnKeyAnimGO = level.Get("TurnKeyAnimGO");
    // The creature the toilets' door lets out in the footage: it steps out of the stalls,
    // growls, then follows the cameraman.
    float cutYaw = 0.0f;
    // SpotFeet returns the standing point and writes the facing through the pointer; both go
    // straight into the figure.
    glm::vec3 cutFeet = level.SpotFeet("creautureCutSceneGO", &cutYaw);
    StoryFigure cutFigure = StoryFigure::Build(scene, "CreautureCutFigure", StoryFigure::Look::Creature, cutFeet, cutYaw, 1.0f);
    auto* cutCreature = cutFigure.root->AddComponent<CreautureCut>();
    cutCreature->agent = cutFigure.agent;
    cutCreature->anim = cutFigure.anim;
    cutCreature->hedef = &rig.player->transform;
    if (GameObject* goal = level.Get("CreautureCutHedef")) cutCreature->Hedef1 = &goal->transform;
    cutCreature->GrowlSound = level.Get("CreautureCutGrowl");
    cutCreature->GrowlHedef1Bool = true;
    // Stays hidden until ToiletDoorVoid shows it, which happens only if the toilets' door is
    // opened in phase 1.
    cutFigure.root->SetActive(false);
    doors->creautureCutSceneGO = cutFigure.root;
    doors->sesKaynak = sounds;
    doors->LockerSound = Clips::Get("locker_open");
    doors->DoorSound = Clips::Get("door_open");
    // Despite its name this is not the lockers' sound: BBlockDoors plays it at the dressing room
    // without a key and at the barred door to Block A.
    doors->LockerDoorSound = Clips::Get("door_locked");
    doors->CabinSound = Clips::Get("door_open");
    doors->KeySound = Clips::Get("key_turn");
    doors->LoadingPanel = LoadingPanelPrefab::BuildExit(scene, dns);
    doors->SublitleText = hud.subtitle;
    doors->ActionText = hud.actionLabel;
    doors->dns = dns;
    doors->bbps = shell.bbps, doors->abps = shell.abps, doors->cps = shell.cps, doors->efdps = shell.efdps;
    // The names cross over here: the shell's aps is the AmmoPrefab that this class calls apps, and
    // the shell's apps is its aps. The bblock and cut wiring below crosses them in the same way.
    doors->apps = shell.aps, doors->aps = shell.apps, doors->php = shell.php, doors->gps = shell.gpp;
    doors->sps = shell.sps, doors->ms = shell.ms, doors->mss = stage.pause.mouseSensivity, doors->bs = bs;

    // ------------------------------------------------------------ the key, the key card, the icons
    GameObject* subtitleBacking = hud.subtitle ? hud.subtitle->gameObject->parent() : nullptr;
    // The backing is the image on the subtitle label's parent. Without a subtitle it is null,
    // which BBlock::Backing checks for.
    Image* backing = subtitleBacking ? subtitleBacking->GetComponent<Image>() : nullptr;
    // The key in the item place, the key card in the row below it with its caption beside it.
    GameObject* keyIcon = Icon(scene, "BasementKeyIcon", hud.itemIconPlace, 0, "item_key");
    // Replaces the placement made by Icon with one centred in the item place, so the offsets given
    // there do not count.
    keyIcon->GetComponent<RectTransform>()->Place(0.5f, 0.5f, 0, 0, 100, 100);
    GameObject* cardIcon = Icon(scene, "UpstairKeyCardImage", hud.itemIconPlace, 0, "item_keycard");
    cardIcon->GetComponent<RectTransform>()->Place(0.5f, 0.5f, 0, HudPrefab::kItemRowStep, 100, 100);
    // Narrower than the key's: on a 4:3 screen the action button's caption comes close.
    Text* cardText = PrefabUi::Label(scene, "UpstairKeyIconText", cardIcon, {0.5f, 0.5f, 355, 0, 560, 80}, "", 34);
    // The caption is created blank; BBlock fills it in when the card is picked up or found already
    // held at the start.
    cardText->alignment = TextAlign::MiddleLeft;
    cardText->bestFit = true;
    cardText->minFontSize = 24;
    // Shared with BBlock: that class shows the icon and writes its caption when the key is held,
    // and the doors hide the icon and empty the caption once the key goes into the lock.
    doors->keyIcon = keyIcon;
    doors->IconText = hud.iconText;

    bblock->ToiletCameraman = level.Get("ToiletCameraman");
    bblock->BasementKey = level.Get("BasementKey");
    bblock->UpstairKeyCard = level.Get("UpstairKeyCard");
    // Must be set before the footage section, where camera and cut both copy this field from
    // bblock.
    bblock->CutSceneCollider = level.Get("CutSceneCollider");
    bblock->ABlockDoorCollider = level.Get("ABlockDoorCollider");
    bblock->BasementKeyIcon = keyIcon;
    bblock->UpstairKeyCardImage = cardIcon;
    bblock->GrowlSound = level.Get("GrowlSound");
    bblock->CreatureGo = level.Get("CreatureGo");
    // The chest with its wheel padlock, and the bullets: six pickups hidden in the footage.
    ChestPrefab chest = ChestPrefab::Build(scene, hud, rig, shell, bs, level.Get("ChestPlace"), {0, 0, 0}, 0.0f,
                                           {2, 7, 0, 4});
    // ChestPrefab may come back without a lock; the button and padlock fields are then null.
    bblock->ChestHand = chest.lock ? chest.lock->ChestHand : nullptr;
    bblock->ChestGO = chest.root;
    bblock->ChestPadlockGO = chest.lock ? chest.lock->PadlockGO : nullptr;
    auto* pickups = col->AddComponent<BBlockBulletControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1, 2, 3, 4, 5, 7}, 8);
    // The shell's ammo store is given the same pickups as the level's bullet control, so both
    // refer to one set.
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, stage.weapons.revolver, pickups, 1);  // the grip
    // Copies the first six entries, the ones BBlock hides in phase 1. At least six must be present
    // by now, as the iterator range is not checked; a seventh pickup, if there, stays out of that
    // hiding.
    bblock->AmmosGOs.assign(pickups->Ammos.begin(), pickups->Ammos.begin() + 6);
    bblock->Page0GO = level.Get("Page0");
    bblock->Page1GO = level.Get("Page1");
    bblock->mermiImage = hud.mermiPanel;
    bblock->MedkitGO = level.Get("MedkitGO");
    // The player's own medkit behaviour gets the same level object that BBlock hides during the
    // footage.
    if (rig.ms) rig.ms->MedkitGO = bblock->MedkitGO;
    bblock->MedkitUseButton = hud.medkitUseButton;
    bblock->SublitleText = hud.subtitle;
    bblock->IconText = hud.iconText;
    bblock->UpstairKeyIconText = cardText;
    bblock->SublitlesImage = backing;
    bblock->SublitleImageColorTRUE = kBacking;
    bblock->SublitleImageColorFalse = kNoBacking;
    bblock->efdps = shell.efdps, bblock->cps = shell.cps, bblock->bbps = shell.bbps, bblock->abps = shell.abps;
    bblock->gps = shell.gpp, bblock->apps = shell.aps, bblock->aps = shell.apps, bblock->php = shell.php;
    bblock->ms = shell.ms, bblock->sps = shell.sps, bblock->dns = dns, bblock->bs = bs;

    // ------------------------------------------------------------ the footage
    // The tape's look: its grading and grain instead of the father's, the viewfinder, the glitch.
    auto* grading = rig.cameraObject->AddComponent<ScreenEffect>();
    grading->kind = ScreenEffectKind::Vignette;
    grading->intensity = 0.5f;
    auto* tape = rig.cameraObject->AddComponent<ScreenEffect>();
    tape->kind = ScreenEffectKind::FilmGrain;
    // The grain starts switched off, so the scene does not open with the tape's look; BBlockCamera
    // receives both effects below, the father's first.
    tape->enabled = false;
    // The viewfinder and both glitch layers hang on this one canvas beneath the HUD, so they tint
    // the view without covering the controls.
    GameObject* story = PrefabUi::MakeCanvas(scene, "FootageCanvas", PrefabUi::kUnderHudLayer);
    GameObject* viewfinder = ViewfinderPrefab::Build(scene, story, "CameraImage");
    GameObject* glitch = PrefabUi::Fill(scene, "TvGlichGO", story);
    PrefabUi::AddImage(glitch, glm::vec4(0.55f, 0.6f, 0.7f, 0.06f), {}, false);
    glitch->SetActive(false);
    GameObject* glitch2 = PrefabUi::Fill(scene, "TVGlich2", story);
    // Far denser than the first glitch: at alpha 0.85 only about 15% of the picture shows through,
    // against 94% at 0.06.
    PrefabUi::AddImage(glitch2, glm::vec4(0.7f, 0.72f, 0.8f, 0.85f), {}, false);
    glitch2->SetActive(false);

    camera->cameraEffect1 = grading;
    camera->cameraEffect2 = tape;
    camera->cps = shell.cps, camera->bbps = shell.bbps, camera->efdps = shell.efdps;
    camera->TvGlichGO = glitch;
    camera->CameraImage = viewfinder;
    camera->Guns = rig.guns;
    camera->FireButton = {hud.baseballFireButton, hud.revolverFireButton, hud.sawoffFireButton};
    // The bat has no reload button, so the third slot carries the weapon switch instead. The two
    // arrays therefore do not pair by index: slot 0 is the bat's fire button but the revolver's
    // reload.
    camera->ReloadButton = {hud.revolverReloadButton, hud.sawoffReloadButton, hud.weaponSwitchButton};
    // Carl in the footage: from the door to Block A to the court's door, then the toilets'.
    float carlYaw = 0.0f;
    glm::vec3 carlFeet = level.SpotFeet("CarlStart", &carlYaw);
    StoryFigure carlFigure = StoryFigure::Build(scene, "CarlGO", StoryFigure::Look::Carl, carlFeet, carlYaw, 1.6f);
    auto* carlReach = carlFigure.root->AddComponent<BoxCollider>();
    carlReach->isTrigger = true;
    carlReach->kinematic = true;
    // The centre is half the height, so the box runs from his feet (0.9 - 0.9 = 0) up to 1.8.
    carlReach->center = {0, 0.9f, 0};
    carlReach->size = {0.5f, 1.8f, 0.5f};
    auto* carl = carlFigure.root->AddComponent<CarlAiAblock>();
    carl->Bblock = true;
    carl->agent = carlFigure.agent;
    carl->anim = carlFigure.anim;
    carl->hedef = &rig.player->transform;
    // The third goal is the spot where he starts. A name the level lacks leaves that goal as it
    // was.
    for (auto [goal, name] : {std::pair{&carl->Hedef1, "Hedef1"}, {&carl->Hedef2, "Hedef2"}, {&carl->Hedef3, "CarlStart"}})
        if (GameObject* o = level.Get(name)) *goal = &o->transform;
    carl->SublitleText = hud.subtitle;
    carl->SublitleImage = backing;
    carl->dns = dns;
    for (const char* tag : {"Door21", "Door22"}) level.Zone(tag);  // Carl's lines at the two doors
    carlFigure.root->SetActive(false);
    camera->CarlGO = carlFigure.root;
    camera->CutSceneCollider = bblock->CutSceneCollider;

    // The hunters of the footage and the creatures of the father's later visits, all hidden.
    // The father's creatures walk their rounds between the level's "<name>Patrol1" and
    // "<name>Patrol2" until they see him; the footage's hunters come for the cameraman. The
    // toilets' one, behind the wall from the door to Block A, sees only as far as its door,
    // so that it walks its round while he comes in.
    CreaturePrefab::Wiring wiring{&rig.player->transform, rig.gps, shell.zss, bs, stage.weapons.bat};
    // Builds one hidden creature at the level spot of the same name and returns its root. A sight
    // of 0 keeps the range the prefab came with.
    auto creature = [&](const std::string& name, bool patrols, float sight = 0.0f) {
        float yaw = 0.0f;
        glm::vec3 feet = level.SpotFeet(name, &yaw);
        Transform* round[2] = {nullptr, nullptr};
        // With patrols false the loop does not run and both round points stay null. For
        // "Creature0" the names looked up are "Creature0Patrol1" and "Creature0Patrol2"; a missing
        // point stays null as well.
        for (int i = 0; patrols && i < 2; ++i)
            if (GameObject* point = level.Get(name + "Patrol" + std::to_string(i + 1))) round[i] = &point->transform;
        CreaturePrefab c = CreaturePrefab::Build(scene, name.c_str(), CreaturePrefab::Kind::Lumbering, feet, yaw,
                                                 wiring, round[0], round[1]);
        if (sight > 0.0f && c.zombie) c.zombie->gorusmesafesi = sight;
        Show(c.root, false);
        return c.root;
    };
    // The two groups are kept apart: these hunters belong to the cut scenes, while the patrolling
    // ones go to the shell's creature start.
    cut->Cratures = {creature("Crature0", false), creature("Crature1", false)};
    // Without a creature start and its list, the three patrolling creatures are not built at all.
    if (shell.creatureStart && shell.creatureStart->creatures)
        *shell.creatureStart->creatures = {creature("Creature0", true), creature("Creature1", true),
                                           creature("Creature2", true, 6.0f)};

    cut->CarlGO = camera->CarlGO;
    cut->PlayerLight = rig.flashlight ? rig.flashlight->gameObject : nullptr;
    cut->CutSceneLight = level.Get("CutSceneLight");
    cut->ccs = rig.cc;
    cut->playerCam = rig.camera;
    cut->CutSceneCam = CutSceneRig::ReadyCamera(level.Get("CutSceneCam"));
    cut->CutSceneDeadCam = CutSceneRig::ReadyCamera(level.Get("CutSceneDeadCam"));
    cut->CreatureCutDead = level.Get("CreatureCutDead");
    cut->Cameraman = level.Get("Cameraman");
    // "cac" and "cd" are the animator bools that play these two paths. The tracks are made from
    // the poses the figures have now, so anything that moves them must come earlier.
    cut->CreatureCutDeadAnim = CutSceneRig::Path(cut->CreatureCutDead, "cac", Lunge(cut->CreatureCutDead));
    cut->CameramanDeadDeadAnim = CutSceneRig::Path(cut->Cameraman, "cd", Fall(cut->Cameraman));
    cut->TVGlich2 = glitch2;
    cut->CutSceneCollider = bblock->CutSceneCollider;
    cut->CratureSound = level.Get("CratureSound");
    cut->CratureMusic = level.Get("CratureMusic");
    cut->sesKaynak = sounds;
    cut->cameramanMonsterAttackSound = Clips::Get("growl");
    cut->cameramanHitSound = Clips::Get("hit_flesh");
    cut->cameramanCrushSound = Clips::Get("metal_thump");
    cut->cameramanCrashCamera = Clips::Get("static");
    GameObject* creatureNoise = level.Get("CreautureSource");
    // The level object is only the holder; the cut scene needs the audio source on it and gets
    // null if either is missing.
    cut->CreautureSource = creatureNoise ? creatureNoise->GetComponent<AudioSource>() : nullptr;
    cut->meshcorridor = level.Get("MeshCorridor");
    cut->CameraAblockCollider = level.Get("CameraAblockCollider");
    cut->SublitleText = hud.subtitle;
    cut->SublitlesImage = backing;
    cut->SublitleImageColorTRUE = kBacking;
    cut->SublitleImageColorFalse = kNoBacking;
    cut->SublitleImageColorCameraman = kCameraman;
    cut->dns = dns, cut->pphs = shell.php, cut->cps = shell.cps, cut->aps = shell.apps, cut->abps = shell.abps;
    // Whatever is listed here is hidden during a cut scene and given back afterwards, so a new
    // on-screen control must be covered by one of these entries.
    cut->controls = {hud.GatherControls(scene, stage.pause.pauseButton), hud.actionPlace};
    // The cut scenes have cameras of their own, so each is registered with the pause menu's
    // ambient occlusion separately.
    for (Camera* c : {CutSceneRig::CameraOf(cut->CutSceneCam), CutSceneRig::CameraOf(cut->CutSceneDeadCam)})
        stage.pause.AddAmbientOcclusion(c);

    cameraSound->CameraSoundSource = level.Get("CameraSoundSource");
    // The zones the behaviours answer by their tags on entry or stay: the corridor's end,
    // the broken camera, the creature's voice in the toilets.
    for (const char* tag : {"Finish", "Door27", "Voice"}) level.Zone(tag);

    // ------------------------------------------------------------ the opening
    // The loading screen's continue starts the father's line and, in the footage, the tape.
    stage.OnContinue([bblock, camera, carl, cps = shell.cps] {
        // The behaviours are captured as pointer copies because this runs after Build has
        // returned. BBlock's own flag keeps a repeated continue from starting the line twice.
        bblock->BBlockSublitleStartVoid();
        camera->BBlockCameraStartVoid();
        // The phase is read when continue is pressed, not while the scene is built. The camera
        // call above is made in any phase; Carl is started only in phase 1.
        if (cps && cps->cameramanPref == 1) carl->BblockCameraStartVoid();
    });

    HintPanelPrefab::BuildGeneral(scene, hud, shell);
    // Uses the page objects stored in bblock above, the same two that BBlock hides in the footage,
    // so this must follow their lookup.
    PagesPrefab::Build(scene, shell, hud, stage.pause, col, {bblock->Page0GO, bblock->Page1GO});
}

}  // namespace nl
