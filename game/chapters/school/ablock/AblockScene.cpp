/*
 * Puts Block A together when the scene is built. ChapterStage supplies the shell, level, HUD and
 * player rig; Build then hangs the chapter's components on the player's reach object and fills
 * their pointers from named level objects, HUD parts and stores. Order matters, because later
 * components borrow from earlier ones: the mesh, Carl and the footage camera take objects Ablock
 * already holds, and the keypad must exist before Carl and the camera receive it. The story itself
 * does not start here: the last step registers a handler that calls the start methods once the
 * player continues.
 */
#include "game/chapters/school/ablock/AblockScene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/CarriedKeyIcon.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/school/ablock/Ablock.h"
#include "game/chapters/school/ablock/AblockCamera.h"
#include "game/combat/CarlAiAblock.h"
#include "game/combat/ABlockBulletControl.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/CreatureSwitchStart.h"
#include "game/combat/StoryFigure.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/meta/SoruCarlInt.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "engine/physics/BoxCollider.h"
#include "game/prefabs/HudPrefab.h"
#include "game/puzzles/PadlockPassword.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/ViewfinderPrefab.h"
#include "game/prefabs/WorldCaption.h"
#include "game/prefabs/SavePointPrefab.h"
#include "game/progress/AblockPosition.h"
#include "game/progress/SaveGame.h"
#include "game/puzzles/ChestPrefab.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/KeypadPrefab.h"
#include "game/shell/LoadingPanel.h"
#include "game/streaming/SchoolAblockMesh.h"
#include "engine/anim/PoseDriver.h"

namespace nl {

namespace {


// A carried item other than a key: its icon in the HUD's item place, `row` places down: a
// plate with a simple drawing and its caption beside it, which goes with the icon.
struct ItemIconMade {
    GameObject* icon;
    Text* caption;
};
// Card selects the key card picture and every other value falls through to the tape, so a third
// look needs its own branch in ItemIcon.
enum class ItemLook { Tape, Card };
// The row is multiplied by HudPrefab::kItemRowStep: row 0 sits right on the item place and row 1
// one step away from it. Two icons given the same row cover each other if both are shown.
ItemIconMade ItemIcon(Scene& scene, const HudPrefab& hud, const char* name, const char* captionName, ItemLook look,
                      int row) {
    GameObject* icon = PrefabUi::Element(scene, name, hud.itemIconPlace, 0.5f, 0.5f, 0, HudPrefab::kItemRowStep * float(row),
                                         110, 110);
    // The key card or the videotape, drawn from the HUD's icon set on its plate.
    PrefabUi::AddImage(icon, glm::vec4(1.0f), look == ItemLook::Card ? "item_keycard" : "item_tape", false);
    Text* caption = PrefabUi::Label(scene, captionName, icon, {0.5f, 0.5f, 310, 0, 480, 100}, "", 36);
    // Left alignment makes captions of different lengths start at the same distance from the
    // plate.
    caption->alignment = TextAlign::MiddleLeft;
    // Built hidden and with an empty caption, so whoever shows the icon must also fill in its
    // text.
    icon->SetActive(false);
    return {icon, caption};
}

}  // namespace

void AblockScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::ABlock, "school/ablock");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    Basarimlar* bs = stage.achievements.basarimlar;

    // The chapter sits next to the reach of the hands, which the zones answer to.
    auto* ab = rig.actionCol->AddComponent<Ablock>();
    // The source sits on the player's reach object and not on the doors, so one source serves the
    // whole chapter.
    ab->sesKaynak = rig.actionCol->AddComponent<AudioSource>();
    ab->Eye = rig.cameraObject ? &rig.cameraObject->transform : nullptr;

    // ------------------------------------------------------------ what the player does
    static constexpr ActionButton<Ablock> kActions[] = {
        {"Door1", "JanitorDoorHand", &Ablock::JanitorDoorHand, &Ablock::JanitorDoorVoid, "JanitorDoorVoid"},
        {"Door2", "ToiletDoorHand", &Ablock::ToiletDoorHand, &Ablock::ToiletDoorVoid, "ToiletDoorVoid"},
        {"Door3", "ClassDoorHand", &Ablock::ClassDoorHand, &Ablock::ClassDoorVoid, "ClassDoorVoid"},
        {"Door4", "LokerDoorHand", &Ablock::LokerDoorHand, &Ablock::LokerDoorVoid, "LokerDoorVoid"},
        {"Door9", "DrawerHand", &Ablock::DrawerHand, &Ablock::DrawerVoid, "DrawerVoid"},
        {"Door11", "ToiletCabinDoorHand", &Ablock::ToiletCabinDoorHand, &Ablock::ToiletCabinDoorVoid,
         "ToiletCabinDoorVoid"},
        {"Door13", "JanitorKeyHand", &Ablock::JanitorKeyHand, &Ablock::JanitorKeyVoid, "JanitorKeyVoid"},
        {"Door18", "TapeHand", &Ablock::TapeHand, &Ablock::TapeHandVoid, "TapeHandVoid"},
        {"Door19", "ClassKeyHand", &Ablock::ClassKeyHand, &Ablock::ClassKeyVoid, "ClassKeyVoid"},
        {"Door20", "TvHand", &Ablock::TvHand, &Ablock::TvHandVoid, "TvHandVoid"},
        {"Door24", "BasementKeyHand", &Ablock::BasementKeyHand, &Ablock::BasementKeyVoid, "BasementKeyVoid"},
        {"Door25", "BBlockDoorHand", &Ablock::BBlockDoorHand, &Ablock::BBlockDoorVoid, "BBlockDoorVoid"},
        {"Door26", "ExitorDoorHand", &Ablock::ExitorDoorHand, &Ablock::ExitorDoorVoid, "ExitorDoorVoid"},
        {"Door27", "RevolverHand", &Ablock::RevolverHand, &Ablock::RevolverHoldVoid, "RevolverHoldVoid"},
        {"Door28", "UpStairKeyPadHand", &Ablock::UpStairKeyPadHand, &Ablock::UpstairKeyPadVoid, "UpstairKeyPadVoid"},
        {"Door29", "UpStairDoorHand", &Ablock::UpStairDoorHand, &Ablock::UpstairDoorVoid, "UpstairDoorVoid"},
    };
    // Each row of the table joins a zone tag, a button name, the Ablock field that keeps the
    // button and the handler it calls. Door5 to Door8, Door10 and Door12 have no row because they
    // share the button of Door4, Door9 and Door11; their zones are fetched further down. The
    // handler's name is also given as text, so renaming a handler means changing both.
    BindActionButtons(scene, hud, level, ab, kActions);
    ab->SwitchButton = hud.weaponSwitchButton;
    ab->ActionText = hud.actionLabel;
    ab->SublitleText = hud.subtitle;
    // The backing is found as the Image on the subtitle's parent object, so the HUD must keep that
    // nesting. With no subtitle it stays null. Carl and the footage camera reuse this pointer
    // below instead of searching again.
    ab->SublitleImage = hud.subtitle ? hud.subtitle->gameObject->parent()->GetComponent<Image>() : nullptr;
    ab->dns = shell.dns;

    // ------------------------------------------------------------ the toilets
    ab->ToiletDoor = level.Door("ToiletDoor");
    ab->ToiletCabinDoors1 = level.Door("ToiletCabinDoors1");
    ab->ToiletCabinDoors2 = level.Door("ToiletCabinDoors2");
    // Listed in the same order as the two cabin doors above: index 0 goes with ToiletCabinDoors1,
    // index 1 with ToiletCabinDoors2.
    ab->ToiletCabinDoorColliders = {level.Zone("Door11"), level.Zone("Door12")};
    ab->JanitorKey = level.Get("JanitorKey");
    ab->ToiletDoorLongOpenGO = level.Get("ToiletDoorLongOpenGO");
    ab->ToiletDoorNormalOpenGO = level.Get("ToiletDoorNormalOpenGO");

    // ------------------------------------------------------------ the janitor's room
    ab->JanitorDoor = level.Door("JanitorDoor");
    ab->JanitorKeyAnimGO = level.Get("JanitorKeyAnimGO");
    ab->Drawer1 = level.Door("Drawer1");
    ab->Drawer2 = level.Door("Drawer2");
    ab->DrawerColliders = {level.Zone("Door9"), level.Zone("Door10")};
    // Each name is a path prefix: "LockerDoor1" gives the leaf "LockerDoor1/Leaf" and the mark
    // "LockerDoor1/LockerMark". Both lists grow in the same pass, so one index means the same
    // locker in each.
    for (const char* l : {"LockerDoor1", "LockerDoor2", "LockerDoor3", "LockerDoor4", "LockerDoor5"}) {
        std::string name(l);
        ab->LockerDoors.push_back(level.Door(name + "/Leaf"));
        ab->LockerMark.push_back(level.Get(name + "/LockerMark"));
    }
    // Follows the locker order above, so Door4 is index 0 and Door8 is index 4. Reordering one
    // list alone would pair a zone with another locker's leaf.
    for (const char* z : {"Door4", "Door5", "Door6", "Door7", "Door8"}) ab->LockerColliders.push_back(level.Zone(z));
    // The tape is looked up inside Drawer2, so its path breaks if the drawer is renamed or the
    // tape is moved out of it in the level.
    ab->TapeGO = level.Get("Drawer2/TapeGO");
    ab->TapeCollider = level.Get("TapeCollider");
    ab->ClassKey = level.Get("ClassKey");
    ab->RevolverGO = level.Get("RevolverGO");
    ab->BlackGhost1 = level.Get("BlackGhost1");
    ab->BlackGhost2 = level.Get("BlackGhost2");
    ab->BlackGhostCollider1 = level.Get("BlackGhostCollider1");
    ab->BlackGhostCollider2 = level.Get("BlackGhostCollider2");
    ab->BlackGhostCollider3 = level.Get("BlackGhostCollider3");

    // ------------------------------------------------------------ the geography classroom
    ab->ClassDoor = level.Door("ClassDoor");
    ab->ClassKeyAnimGO = level.Get("ClassKeyAnimGO");
    // The tags run 1, 3, 2 because the list is ordered janitor's, classroom, toilets. Sorting them
    // by number would exchange the classroom's zone and the toilets' at indices 1 and 2.
    ab->SchoolDoorColliders = {level.Zone("Door1"), level.Zone("Door3"), level.Zone("Door2")};
    ab->TVGlichGO = level.Get("TVGlichGO");
    ab->TvOnGO = level.Get("TvOnGO");
    ab->TvPictureGO = level.Get("TvPictureGO");
    ab->TapeAnimGO = level.Get("TapeAnimGO");
    ab->PasswordWorl = level.Get("PasswordWorl");
    ab->BasementKey = level.Get("BasementKey");
    ab->UpstairKeyCardAnim = level.Get("UpstairKeyCardAnim");

    // ------------------------------------------------------------ the Block B door's keypad
    // Inert until Carl has told the code (the footage) or the father comes back for it.
    KeypadPrefab pad =
        KeypadPrefab::Build(scene, hud, rig, level.Get("BBlockKeypad"), {0, 1.5f, 0}, 0.0f, KeypadPrefab::kBlockA);
    // The returned lock is kept for two later users: Carl takes its PadlockNullHand, and the
    // footage camera replaces its Cross[0]. Both allow for it being null.
    PadlockPassword* lock = pad.WirePadlockPassword(scene, hud, shell, ab->PasswordWorl);
    ab->Padlock = pad.keypad;
    ab->PadlockNull = pad.keypadNull;
    // The two keypads are a pair, one shown while the other is hidden. Carl is handed the same two
    // objects below, so any change here must keep them opposite.
    Show(ab->Padlock, false);
    Show(ab->PadlockNull, true);

    // ------------------------------------------------------------ the HUD's icons
    // The carried key looks as it does in the yard and the basement, its name on one line.
    CarriedKeyIcon key = CarriedKeyIcon::Build(scene, hud, "KeyIcon", "IconText");
    ItemIconMade tape = ItemIcon(scene, hud, "TapeIcon", "TapeText", ItemLook::Tape, 1);
    // The card comes from Block B, long after the tape was played: it takes the tape's row,
    // clear of the stick below.
    ItemIconMade card = ItemIcon(scene, hud, "UpstairKeyCardImage", "UpstairKeyIconText", ItemLook::Card, 1);
    ab->KeyIcon = key.icon;
    ab->IconText = key.caption;
    ab->TapeIcon = tape.icon;
    ab->TapeText = tape.caption;
    ab->UpstairKeyCardImage = card.icon;
    ab->UpstairKeyIconText = card.caption;
    ab->JanitorKeyZone = level.Zone("Door13");
    ab->ClassKeyZone = level.Zone("Door19");
    GameObject* story = PrefabUi::MakeCanvas(scene, "AblockStoryCanvas", PrefabUi::kStoryLayer);
    // The word above the code on the classroom's wall, drawn where the wall shows on screen.
    Text* passwordWord = ab->PasswordWorlText =
        PrefabUi::Label(scene, "PasswordWorlText", story, {0.0f, 0.0f, 0, 0, 420, 80}, "", 52, {0.85f, 0.16f, 0.1f, 1});
    passwordWord->bold = true;
    auto* onWall = passwordWord->gameObject->AddComponent<WorldCaption>();
    onWall->label = passwordWord;
    onWall->shownWith = ab->PasswordWorl;
    // The anchor is a child of PasswordWorl, so it moves with the code on the wall. If the level
    // lacks it, the anchor is left unset here.
    if (GameObject* spot = level.Get("PasswordWorl/PasswordCaption")) onWall->anchor = &spot->transform;

    // ------------------------------------------------------------ sounds
    ab->SchoolDoorSound = Clips::Get("door_open");
    ab->LockerDoorSound = Clips::Get("locker_open");
    ab->DrawerSound = Clips::Get("drawer_open");
    ab->ToiletCabineSound = Clips::Get("door_open");
    // One clip fills all three key fields, and below "click" fills two of the exit door's four.
    // Changing the sound of a single step means splitting these chained assignments.
    ab->KeyTurnSound1 = ab->KeyTurnSound2 = ab->KeyTurnSound3 = Clips::Get("key_turn");
    ab->TapeEnjectSound = Clips::Get("tape");
    ab->exitorDoorSound0 = Clips::Get("beep");
    ab->exitorDoorSound1 = ab->exitorDoorSound2 = Clips::Get("click");
    ab->exitorDoorSound3 = Clips::Get("code_right");

    // ------------------------------------------------------------ ways out, the save point, the pages
    ab->LoadingPanelGO = LoadingPanelPrefab::BuildExit(scene, shell.dns);
    ab->ExitorDoorColliders = level.Zone("Door26");
    // Both fields point at the one Door26 zone, so hiding it through either name hides it for the
    // other too.
    ab->ExitDoorColider = ab->ExitorDoorColliders;
    {
        SaveGame& s = *shell.sgs;
        s.bs = bs;
        s.css = rig.cc;
        GameObject* spot = level.Get("SaveSpot");
        // Without a SaveSpot in the level the save point stands at the stage's feet position,
        // facing angle 0. Carl's start uses the same fallback.
        SavePointPrefab::Build(scene, s, hud, *shell.loading, SavePointPrefab::Which::ABlock,
                               spot ? spot->transform.position() : stage.feet,
                               spot ? spot->transform.localEulerAngles().y : 0.0f);
    }
    ab->SaveGameGO = shell.savePoint;
    PagesPrefab pages = PagesPrefab::Build(scene, shell, hud, stage.pause, rig.actionCol,
                                           {level.Find("Page0"), level.Find("Page1")});
    // The save store was set up before the pages existed, so the page script can only be joined to
    // it here.
    shell.sgs->ps = pages.pageScript;
    ab->Page0GO = level.Get("Page0");
    ab->Page1GO = level.Get("Page1");
    // The chest with its wheel padlock, opening on the figures scratched above it, and its
    // two boxes of rounds.
    ChestPrefab chest = ChestPrefab::Build(scene, hud, rig, shell, bs, level.Get("ChestPlace"), {0, 0, 0}, 0.0f,
                                           {2, 0, 1, 3});
    // The chest may come back without a lock. Its button and padlock then stay null, while ChestGO
    // still receives the root, so users of these fields cannot assume that all three are set
    // together.
    ab->ChestHand = chest.lock ? chest.lock->ChestHand : nullptr;
    ab->ChestGO = chest.root;
    ab->ChestPadlockGO = chest.lock ? chest.lock->PadlockGO : nullptr;
    auto* pickups = rig.actionCol->AddComponent<ABlockBulletControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1}, 7);
    // Reads the list from the pickups component, so it has to stay after the call that prepares
    // that component from the level.
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, stage.weapons.revolver, pickups, -1);
    ab->MermiImage = hud.mermiPanel;
    // Held until Carl exists: his progress counter is added to this hint's list further down. It
    // may be null, which is checked there.
    SoruIsaretiGenel* hint = HintPanelPrefab::BuildGeneral(scene, hud, shell);

    // ------------------------------------------------------------ the stores
    ab->abps = shell.abps;
    ab->cp1 = shell.cps;
    ab->abposis = shell.abposis;
    ab->efdps = shell.efdps;
    ab->gps = shell.gpp;
    ab->aps = shell.aps;
    ab->apps = shell.apps;
    ab->pphs = shell.php;
    ab->sgs = shell.sgs;
    ab->bbps = shell.bbps;
    ab->pss = pages.pageScript;
    ab->ms = shell.ms;
    ab->mss = stage.pause.mouseSensivity;
    ab->bs = bs;
    // The position store is optional here. When present it gets the classroom's group and the same
    // save store that Ablock holds.
    if (shell.abposis) {
        shell.abposis->MeshClassGO = level.Get("Geography");
        shell.abposis->sgs = shell.sgs;
    }

    // ------------------------------------------------------------ light, geometry and the scares
    // The groups around the player, the torch, and the three scares of the toilets.
    auto* mesh = rig.actionCol->AddComponent<SchoolAblockMesh>();
    mesh->mesh0 = level.Get("mesh0");
    mesh->mesh2 = level.Get("mesh2");
    mesh->mesh3 = level.Get("mesh3");
    mesh->mesh4 = level.Get("mesh4");
    mesh->mesh5 = level.Get("mesh5");
    mesh->PlayerLight = rig.flashlight ? rig.flashlight->gameObject : nullptr;
    // Must come before the loop below, which walks the rows. Without them no zone would be asked
    // for.
    mesh->AuthorRows();
    mesh->viewOnly = true;  // furniture, all in place at the bake
    // The returned pointer is dropped: the call is made once per row for its effect on the level's
    // zone, so the loop is not dead code.
    for (const MeshZones::Row& r : mesh->rows) level.Zone(r.tag);
    mesh->Milena = level.Get("Milena");
    mesh->MilenaGiggleSound = level.Get("MilenaGiggleSound");
    mesh->MilenaCollider1 = level.Get("MilenaCollider1");
    mesh->MilenaCollider2 = level.Get("MilenaCollider2");
    mesh->MilenaCollider3 = level.Get("MilenaCollider3");
    // Taken from Ablock and not looked up again, so both components hold the same two stall
    // objects and a change made by one is seen by the other.
    mesh->ToiletDoorLongOpenGO = ab->ToiletDoorLongOpenGO;
    mesh->ToiletDoorNormalGO = ab->ToiletDoorNormalOpenGO;
    mesh->ToiletDoorOpenSound = level.Get("ToiletDoorOpenSound");
    mesh->ToiletDoorClosedSound = level.Get("ToiletDoorClosedSound");
    mesh->WhispersSound = level.Get("WhispersSound");
    mesh->HeavyBreathSound = level.Get("HeavyBreathSound");
    // The long stall's door creaks open on "dlopen" and slams back fast on "ldclosed".
    mesh->DoorLongAnim = level.Door("ToiletDoorLongOpenGO/DoorSlam/DoorLong");
    // The bool is read from the leaf's animator, but the turn is applied to its parent, DoorSlam.
    // The slam's 75 degrees about the vertical therefore add to the leaf's own swing and do not
    // overwrite it. Both objects must exist, or the slam is left out.
    if (GameObject* slam = level.Get("ToiletDoorLongOpenGO/DoorSlam"); slam && mesh->DoorLongAnim)
        PoseDriver::Bool(slam, mesh->DoorLongAnim, "ldclosed", PoseMotion::Turn(75.0f, {0, 1, 0}), 0.25f);
    mesh->ccs = rig.cc;
    mesh->abpss = shell.abps;

    // ------------------------------------------------------------ the father's colour grading
    auto* grading = rig.cameraObject->AddComponent<ScreenEffect>();
    grading->kind = ScreenEffectKind::ColorGrading;
    grading->intensity = 0.85f;
    // The footage's: the tape's grain, the lens's dark edges.
    auto* tapeGrain = rig.cameraObject->AddComponent<ScreenEffect>();
    tapeGrain->kind = ScreenEffectKind::FilmGrain;
    tapeGrain->intensity = 1.0f;
    // Off until the footage begins: CameraStartVoid then enables it and disables the father's
    // grading. The two must reach the camera component the right way round below, or the swap
    // would work backwards.
    tapeGrain->enabled = false;

    // ------------------------------------------------------------ the footage: Carl and the camera
    // Carl waits in the foyer; the footage brings him and leads the cameraman along the
    // corridor to the office (the basement key) and to the Block B door, whose code he tells.
    GameObject* carlStart = level.Get("CarlStart");
    StoryFigure carl = StoryFigure::Build(scene, "Carl", StoryFigure::Look::Carl,
                                          carlStart ? carlStart->transform.position() : stage.feet,
                                          carlStart ? carlStart->transform.localEulerAngles().y : 0.0f, 1.6f);
    // A trigger, so zones can notice Carl without his body pushing anything, and kinematic,
    // because his agent moves him and not the physics. The box is 1.8 high and centred at 0.9,
    // which makes it reach from his feet at 0 up to 1.8.
    auto* carlReach = carl.root->AddComponent<BoxCollider>();
    carlReach->isTrigger = true;
    carlReach->kinematic = true;
    carlReach->center = {0, 0.9f, 0};
    carlReach->size = {0.5f, 1.8f, 0.5f};
    auto* carlais = carl.root->AddComponent<CarlAiAblock>();
    carlais->agent = carl.agent;
    carlais->anim = carl.anim;
    // This goal is the player's own transform and moves with him, unlike the three fixed spots set
    // in the loop below.
    carlais->hedef = &rig.player->transform;
    // Each pair joins the address of one of Carl's fields to the name of its level spot. A spot
    // missing from the level leaves its field as it was, without stopping the others.
    for (auto [goal, spot] : {std::pair{&carlais->Hedef1, "CarlHedef1Spot"}, std::pair{&carlais->Hedef2, "CarlHedef2Spot"},
                              std::pair{&carlais->Hedef3, "CarlHedef3Spot"}})
        if (GameObject* o = level.Get(spot)) *goal = &o->transform;
    // The results are dropped on purpose: nothing here keeps a pointer to these two zones, but
    // they still have to be asked for.
    level.Zone("Door21");
    level.Zone("Door22");
    // A different level object from "CarlHedef2Spot" in the loop above, in spite of the similar
    // name. The two are not interchangeable.
    carlais->CarlHedef2 = level.Get("CarlHedef2");
    carlais->PadLock = pad.keypad;
    carlais->PadLockNull = pad.keypadNull;
    carlais->PadLockNullHand = lock ? lock->PadlockNullHand : nullptr;
    // The footage camera copies this pointer below and hides the zone at its start. Both must hold
    // the same object, or the zone given back would not be the one taken away.
    carlais->BBlockDoorCollider = level.Zone("Door25");
    carlais->PasswordWorl = ab->PasswordWorl;
    carlais->PasswordWorlText = ab->PasswordWorlText;
    // How far Carl has led, for the hint.
    carlais->scis = scene.CreateObject("SoruCarlInt")->AddComponent<SoruCarlInt>();
    if (hint) hint->scis.push_back(carlais->scis);
    carlais->SublitleText = hud.subtitle;
    carlais->SublitleImage = ab->SublitleImage;
    carlais->dns = shell.dns;
    // Hidden only after his components are wired. CameraStartVoid shows him again through CarlGo,
    // so outside the footage that call leaves him hidden.
    carl.root->SetActive(false);
    ab->carlais = carlais;

    auto* cam = rig.actionCol->AddComponent<AblockCamera>();
    cam->CarlGo = carl.root;
    cam->Guns = rig.guns;
    cam->CrossHair1GO = hud.crosshair ? hud.crosshair->gameObject : nullptr;
    cam->FireButtons = {hud.baseballFireButton, hud.revolverFireButton, hud.sawoffFireButton};
    // The weapon switch takes the third place in the reload list, as only two reload buttons are
    // given. CameraStartVoid hides the whole array, so the switch disappears together with them.
    cam->ReloadButtons = {hud.revolverReloadButton, hud.sawoffReloadButton, hud.weaponSwitchButton};
    // This and the basement key are the objects Ablock already holds. The footage hides the
    // revolver and sets out the key, and Ablock sees both changes.
    cam->RevolverGO = ab->RevolverGO;
    cam->BasementKey = ab->BasementKey;
    cam->BBlockDoorCollider = carlais->BBlockDoorCollider;
    cam->cps = shell.cps;
    cam->SublitleText = hud.subtitle;
    cam->SublitlesImage = ab->SublitleImage;
    cam->dns = shell.dns;
    // The field aps means different stores in the two components: here it is an AblockPref and
    // takes shell.abps, while Ablock's aps is an AmmoPrefab and takes shell.aps.
    cam->aps = shell.abps;
    cam->effectScript = grading;
    cam->effectScript2 = tapeGrain;
    // The recording look, under the controls as in the other footage: the viewfinder, the
    // camera's ring in the middle, the tape's faint glitch.
    GameObject* footage = PrefabUi::MakeCanvas(scene, "FootageCanvas", PrefabUi::kUnderHudLayer);
    cam->CameraImageGO = ViewfinderPrefab::Build(scene, footage, "CameraImageGO");
    GameObject* cross2 = PrefabUi::Element(scene, "CrossHair2GO", footage, 0.5f, 0.5f, 0, 0, 60, 60);
    PrefabUi::AddImage(cross2, glm::vec4(0.9f, 0.9f, 0.9f, 0.8f), "ring", false);
    // The ring starts hidden and changes places with the father's crosshair in CameraStartVoid,
    // which also hands it to the keypad.
    cross2->SetActive(false);
    cam->CrossHair2GO = cross2;
    cam->Keypad = lock;
    GameObject* glitch = PrefabUi::Fill(scene, "TvGlich2GO", footage);
    // Covers the whole screen, so its alpha of 0.06 must stay low: the tint is faint and the
    // picture shows through. A value near 1 would hide the view.
    PrefabUi::AddImage(glitch, glm::vec4(0.6f, 0.7f, 0.75f, 0.06f), {}, false);
    glitch->SetActive(false);
    cam->TvGlich2GO = glitch;

    // The creatures the chapter's switch lets out by the stored progress, hidden as authored.
    CreaturePrefab::Wiring wiring{&rig.player->transform, rig.gps, shell.zss, bs, stage.weapons.bat};
    // The marker's name is the creature's plus "Spot", as "Creature0Spot". A missing marker is
    // skipped and leaves no gap in the list: starting from an empty list, without "Creature1Spot"
    // Creature2 would land at index 1. Whatever picks creatures by index depends on all the
    // markers being present.
    if (CreatureSwitchStart* sw = shell.creatureStart; sw && sw->creatures)
        for (const char* name : {"Creature0", "Creature1", "Creature2", "Creature3", "Creature4"})
            if (GameObject* spot = level.Get(std::string(name) + "Spot")) {
                CreaturePrefab c = CreaturePrefab::Build(scene, name, CreaturePrefab::Kind::Lumbering, spot->transform.position(),
                                                         spot->transform.localEulerAngles().y, wiring);
                // Hidden before it joins the list, so no creature is about until the switch lets
                // it out.
                c.root->SetActive(false);
                sw->creatures->push_back(c.root);
            }

    // The scene-start handlers run when the player continues from the loading panel.
    stage.OnContinue([ab, cam, carlais] {
        // The three pointers are captured by value, since Build has long returned and its locals
        // are gone when the player continues. Capturing by reference would leave them dangling.
        ab->ablockStartVoid();
        ab->ABlockSublitleCameraPrefVoid();
        ab->AblockCameraPref2Void();
        cam->CameraStartVoid();
        // CameraStartVoid checks the phase itself and may be called in any of them, but Carl's
        // start is guarded here. It comes last, after the camera's start has made his root active.
        if (ab->phase() == 1) carlais->AblockCameraStartVoid();
    });
}

}  // namespace nl
