/*
 * Builds the upper floor and connects it to its script. `Build` makes the chapter stage first,
 * because the level, the HUD, the player rig and the shell that everything else uses come from it.
 * It then puts `UpstairScript` on the rig's action object, binds the action buttons, and fills the
 * script's fields with level objects, doors, figures, cameras, sounds and HUD controls. Prefabs
 * such as the dial padlock, the chest and the pages are built along the way and hand their parts
 * to the script. Near the end the note's and the padlock's buttons get longer click handlers,
 * which need the pages built before them.
 */
#include "game/chapters/upstair/UpstairScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/CycleDriver.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/CarriedKeyIcon.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/upstair/UpstairScript.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/StoryFigure.h"
#include "game/combat/UpstairBulletControl.h"
#include "game/meta/PageScript.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/player/Medkit.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "game/prefabs/HiddenUnderMenus.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/ChestPrefab.h"
#include "game/puzzles/dial/DialPadlockPrefab.h"
#include "game/puzzles/dial/MoveRuller.h"
#include "game/text/UpstairText.h"

namespace nl {

namespace {

// Passes a null object through as a null collider, so the result of a level lookup can go straight
// in. It is for the script fields that hold a collider component and not its object.
Collider* ColliderOf(GameObject* o) { return o ? o->GetComponent<Collider>() : nullptr; }

// A cut-scene camera of the level: its camera ready, the object off until the scene.
GameObject* CutCamera(const LevelBuilder::Built& level, const char* name) {
    GameObject* o = level.Get(name);
    // The camera component is left enabled and only its object is switched off.
    // `UpstairScript::CutSceneView` shows or hides the object alone, so a camera disabled here
    // would give no picture when its scene starts.
    if (Camera* c = CutSceneRig::CameraOf(o)) {
        c->enabled = true;
        c->depth = 2.0f;
    }
    Show(o, false);
    return o;
}

// Milena or a ghost at its spot of the level, hidden until it shows itself.
GameObject* Figure(Scene& scene, const LevelBuilder::Built& level, const std::string& name, const std::string& spot,
                   StoryFigure::Look look) {
    // A spot missing from the level does not stop the build: the figure then stands at the origin
    // with yaw 0. The caller still gets a real object, so a misspelt spot name shows up as a
    // figure in the wrong place and not as a null.
    GameObject* s = level.Get(spot);
    glm::vec3 feet = s ? s->transform.position() : glm::vec3(0.0f);
    float yaw = s ? s->transform.localEulerAngles().y : 0.0f;
    StoryFigure f = StoryFigure::Build(scene, name.c_str(), look, feet, yaw, 1.0f);
    // The script shows each figure at its moment, so it must start inactive.
    f.root->SetActive(false);
    return f.root;
}

// A figure that runs on `param`: it dashes 2.8 m along its heading in a second, its legs
// pumping (the office's Milena runs at the player, giggling, and is gone).
void RunsOn(GameObject* figure, Animator* anim, const char* param) {
    // Works by adding drivers that follow the animator's parameter; nothing moves until the script
    // sets `param`. Without a figure or an animator there is nothing to follow, and the figure
    // stays still.
    if (!figure || !anim) return;
    if (GameObject* body = figure->Find("Figure")) {
        // The slide covers 2.8 along z in 1 second. `GerilimSound2IE` hides the figure one second
        // after it sets the parameter, so a longer duration here would cut the dash off before its
        // end.
        PoseDriver* dash = PoseDriver::Bool(body, anim, param, PoseMotion::Slide({0, 0, 2.8f}), 1.0f);
        dash->ease = false;
    }
    // The first leg found gets phase 0 and the second 0.5, half a cycle apart, so the legs swing
    // against each other. The step is added after a leg is set up, so a missing left leg leaves
    // the right one at phase 0.
    float phase = 0.0f;
    for (const char* leg : {"Figure/Pelvis/LegL", "Figure/Pelvis/LegR"}) {
        GameObject* o = figure->Find(leg);
        if (!o) continue;
        auto* c = o->AddComponent<CycleDriver>();
        c->animator = anim;
        c->parameter = param;
        c->motion = PoseMotion::Turn(38.0f, {1, 0, 0});
        c->cyclesPerUnit = 2.4f;
        c->phaseOffset = phase;
        phase += 0.5f;
    }
}

}  // namespace

// Runs in an order that matters: the stage before all that reads from it, the script before the
// prefabs whose callbacks capture it, and the pages before the note's button that takes page 0.
// The references taken at the top point into `stage`, which lives until the end of this call. The
// click handlers therefore capture plain pointers and not those references.
void UpstairScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Upstair, "school/upstair");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    DilNumber* dns = shell.dns;
    Basarimlar* bs = stage.achievements.basarimlar;
    GameObject* col = rig.actionCol;
    using U = UpstairScript;

    // The script shares the rig's action object with its own audio source, and further down with
    // the pickup control. The same object is passed to the pages.
    auto* us = col->AddComponent<UpstairScript>();
    us->SesKaynak = col->AddComponent<AudioSource>();

    // ------------------------------------------------------------ what the player presses
    static constexpr ActionButton<U> kActions[] = {
        {"Door2", "LibraryDoorHand", &U::LibraryDoorHand, &U::LibraryDoor, "LibraryDoor"},
        {"Door4", "PadlockHand", &U::PadlockHand, &U::PadlockHandVoid, "PadlockHandVoid"},
        {"Door5", "NoteHand", &U::PageHand, &U::PasswordPageVoid, "PasswordPageVoid"},
        {"Door9", "DoorBackHand", &U::DoorBackHand, &U::BackDoorVoid, "BackDoorVoid"},
        {"Door10", "PasswLockerHand", &U::PasswLockerHand, &U::PasswLockerDoor, "PasswLockerDoor"},
        {"Door11", "PrincipalsRoomKeyHand", &U::PrincipalsRoomKeyHand, &U::PrincipalsKeyVoid, "PrincipalsKeyVoid"},
        {"Door12", "PrincipalsRoomDoorHand", &U::PrincipalsRoomDoorHand, &U::PrincipalsRoomVoid, "PrincipalsRoomVoid"},
        {"Door13", "DrawerHand", &U::DrawerHand, &U::DrawerVoid, "DrawerVoid"},
        {"Door14", "LibraryKeyHand", &U::LibraryKeyHand, &U::LibrarykeyVoid, "LibrarykeyVoid"},
        {"Door15", "GizliDugmeHand", &U::GizliDugmeHand, &U::GizliDugmeVoid, "GizliDugmeVoid"},
        {"Door16", "GizliOdaDoorHand", &U::GizliOdaDoorHand, &U::GizliOdaVoid, "GizliOdaVoid"},
        {"Door17", "StairDugmHand", &U::StairDugmHand, &U::StairDugmeVoid, "StairDugmeVoid"},
        {"Door20", "RoofDoorHand", &U::RoofDoorHand, &U::RoofDoorVoid, "RoofDoorVoid"},
        {"Door22", "PrincipalDoorSlapHand", &U::PrincipalDoorSlapHand, &U::PrincipalDoorSlapVoid,
         "PrincipalDoorSlapVoid"},
        {"Door23", "PrincipalsRoomDoorHand2", &U::PrincipalsRoomDoorHand2, &U::PrincipalsRoom2Void,
         "PrincipalsRoom2Void"},
        {"Door24", "DrawerMetalHand", &U::DrawerMetalHand, &U::DrawerMetalVoid, "DrawerMetalVoid"},
        {"Door25", "DrawerMetalHand2", &U::DrawerMetalHand2, &U::DrawerMetal2Void, "DrawerMetal2Void"},
        {"Door26", "DrawerMetalHand3", &U::DrawerMetalHand3, &U::DrawerMetal3Void, "DrawerMetal3Void"},
        {"Door27", "DrawerHand2", &U::DrawerHand2, &U::Drawer2Void, "Drawer2Void"},
        {"Door28", "LOckerDoorHand2", &U::LOckerDoorHand2, &U::LockerDoor2Void, "LockerDoor2Void"},
        {"Door29", "DrawerLibraryHAND", &U::DrawerLibraryHAND, &U::LibraryDrawerVoid, "LibraryDrawerVoid"},
    };
    // Each row ties a zone tag to the script's hand field, the handler and the handler's name. The
    // order of the rows counts: `buttons[1]` and `buttons[2]` are used below for the padlock
    // (Door4) and the note (Door5), so a row put in before them would send the replaced click
    // handlers to the wrong buttons. The tags must also match those tested in `OnTriggerStay`.
    auto buttons = BindActionButtons(scene, hud, level, us, kActions);
    // The zones met on entry.
    for (const char* tag : {"Door1", "Door3", "Door6", "Door7", "Door8", "Door21"}) level.Zone(tag);

    // ------------------------------------------------------------ the corridor and Milena
    using Look = StoryFigure::Look;
    // Three separate figures, one for each appearance. The first two are shown for a moment in
    // slow motion by `MilenaTrueIE` and `MilenaTrue2IE`; the third belongs to the scene at the
    // office door and is the one that runs.
    us->milenaGO = Figure(scene, level, "milenaGO", "MilenaSpot", Look::Milena);
    us->milenaGO2 = Figure(scene, level, "milenaGO2", "Milena2Spot", Look::Milena);
    us->milenaGO3 = Figure(scene, level, "milenaGO3", "Milena3Spot", Look::Milena);
    us->Milena3Anim = us->milenaGO3 ? us->milenaGO3->GetComponentInChildren<Animator>() : nullptr;
    // The name "mr" is the parameter that `GerilimSound2IE` sets on this same animator; the two
    // must stay equal or she never runs.
    RunsOn(us->milenaGO3, us->Milena3Anim, "mr");
    // This is the object of the Door1 zone itself. `MilenaTrueIE` hides it, which keeps the first
    // apparition from being set off again.
    us->MilenaCollider = level.Zone("Door1");
    us->MilenaCollider2 = level.Get("MilenaCollider2");
    us->GerilimSound = level.Get("GerilimSound");
    us->GerilimSound2 = level.Get("GerilimSound2");
    // Index 0 is the open side door and index 1 the shut one. `MilenaTrueIE` slams the open one
    // through its animator, then swaps the two objects, so the order here must hold.
    us->LibraryDoorGO = {level.Get("LibrarySideOpen"), level.Get("LibrarySideShut")};
    us->DoorLibrary0Anim = level.Door("LibrarySideOpen/Door");
    // Kept so that the apparitions can mute the footsteps while time is slowed. A rig without this
    // sound leaves the field null, and the script tests for that.
    us->FootStepSound = rig.footStepAsphalt ? rig.footStepAsphalt->GetComponent<AudioSource>() : nullptr;
    // The floor's ghosts. Those at the ends of the ways (the terrace, the corridor's ends, the
    // principal's room) haunt where they show; the one by the library door, in the way
    // itself, is a glimpse.
    CreaturePrefab::Wiring ghosts{&rig.player->transform, rig.gps, shell.zss, stage.achievements.basarimlar,
                                  stage.weapons.bat};
    // Fills `Ghost[0]` to `Ghost[4]`. Ghost 1, and a ghost whose spot is missing, become still
    // figures from `Figure`; the rest are haunting creatures with the player, the health and the
    // bat wired in. The index decides who appears where: the note shows 0, the second apparition
    // 1, zones Door7 and Door8 show 2 and 3, and the office door shows 4.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Ghost" + std::to_string(i);
        GameObject* spot = level.Get(name + "Spot");
        if (i == 1 || !spot) {
            us->Ghost[size_t(i)] = Figure(scene, level, name, name + "Spot", Look::BlackGhost);
            continue;
        }
        us->Ghost[size_t(i)] = CreaturePrefab::Haunting(scene, name.c_str(), spot->transform.position(),
                                                        spot->transform.localEulerAngles().y, ghosts).root;
    }
    us->GhostPasColliderChild = level.Get("GhostPasColliderChild");

    // ------------------------------------------------------------ the note and the padlock
    GameObject* story = PrefabUi::MakeCanvas(scene, "UpstairStoryCanvas", PrefabUi::kStoryLayer);
    // The dark page fills the canvas and is itself the button, so a press beside the sheet also
    // puts the note down.
    GameObject* note = PrefabUi::Fill(scene, "PasswordPageButton", story);
    PrefabUi::AddImage(note, glm::vec4(0.02f, 0.02f, 0.03f, 0.88f));
    GameObject* sheet = PrefabUi::Element(scene, "NoteSheet", note, 0.5f, 0.5f, 0, 0, 760, 900);
    PrefabUi::AddImage(sheet, glm::vec4(0.9f, 0.86f, 0.74f, 1.0f), {}, false);
    Text* noteText = PrefabUi::Label(scene, "NoteText", sheet, {0.5f, 0.45f, 0, 0, 700, 200},
                                     std::string(UpstairText::kNoteText[Lang::English]), 64,
                                     glm::vec4(0.25f, 0.08f, 0.06f, 1.0f));
    // The label is built with the English text and then tied to `dns` with the whole table, so
    // that it can follow the chosen language.
    PrefabUi::Translate(noteText->gameObject, noteText, dns, UpstairText::kNoteText);
    note->AddComponent<Button>();
    note->SetActive(false);
    us->PasswordPageButton = note;
    // The note's icon under the pause button, clear of the pop-ups and the close-up's arrows.
    us->MasaPageIcon = PrefabUi::Element(scene, "MasaPageIcon", hud.canvas, 1.0f, 0.0f, -55, 260, 90, 110);
    PrefabUi::AddImage(us->MasaPageIcon, glm::vec4(0.9f, 0.86f, 0.74f, 1.0f));
    // These digits are the padlock's combination, given below as {2, 7, 4, 9}. Whoever changes one
    // must change the other, and the code in the note's text with them.
    PrefabUi::Label(scene, "MasaPageIconGlyph", us->MasaPageIcon, {0.5f, 0.5f, 0, 0, 90, 110}, "2749", 24,
                    glm::vec4(0.25f, 0.08f, 0.06f, 1.0f));
    // This button calls the script directly and takes no page, unlike the note's own button. Once
    // the note has been put down `PasswordPageInt` is 1, so a press here shows the note again
    // without repeating the events of the first reading.
    us->MasaPageIcon->AddComponent<Button>()->Bind(us, &U::PasswordPageVoid, "PasswordPageVoid");
    us->MasaPageIcon->SetActive(false);

    // The callback can come many frames in a row while the dials stand at the right combination;
    // `PadlockTureVoid` lets just the first one through.
    DialPadlockPrefab pad = DialPadlockPrefab::Build(
        scene, hud, dns, level.Get("PadlockPlace"), [us] { us->PadlockTureVoid(); }, bs, {2, 7, 4, 9});
    us->PadlockGo = pad.root;
    us->PadlockCamera = pad.camera;
    us->PadlockPanel = pad.panel;
    // The dials are enabled by the script for the close-up and disabled when it is left, so they
    // do not turn while the player walks about.
    us->mrs = pad.dials;
    us->PadlockCollider = level.Get("PadlockCollider");
    us->CombinationPadlockOPenSound = level.Get("CombinationPadlockOPenSound");
    GameObject* lockerZone = level.Get("PassLockerCollider");
    // The field holds the collider component, so the script switches it with `Enable` while the
    // object stays active. The mark is a separate object, shown when the padlock opens and hidden
    // when the locker is opened.
    us->PassLockerCollider = ColliderOf(lockerZone);
    if (us->PassLockerCollider) us->PassLockerCollider->enabled = false;  // until the padlock opens
    us->PassLockerMark = level.Get("PassLockerMark");
    us->PassLOckerDoorAnim = level.Door("PassLocker/Door");
    us->PrincipalsKeyGO = level.Get("PrincipalsKeyGO");

    // ------------------------------------------------------------ the principal's office
    us->PrincipalsRoomDoor = level.Get("PrincipalsRoomDoor");
    us->PrincipalsRoomAnim = level.Door("PrincipalsRoomDoor/Door");
    us->PrincipalsDoorCollider = level.Get("PrincipalsDoorCollider");
    us->PrincipalsKeyAnimGO = level.Get("PrincipalsKeyAnimGO");
    us->PrincipalsDoorSlap = level.Get("PrincipalsDoorSlap");
    us->PrincipalsDoorSlapAnim = level.Door("PrincipalsDoorSlap/Hinge/Door");
    us->PrincipalsDoorSlapCollider = level.Get("PrincipalsDoorSlapCollider");
    us->PrincipalsDoorSlapCollider2 = level.Get("PrincipalsDoorSlapCollider2");
    us->PrincipalsDoorSlapCollider3 = level.Get("PrincipalsDoorSlapCollider3");
    us->PrincipalsRoomDoor2 = level.Get("PrincipalsRoomDoor2");
    us->PrincipalsRoomAnim2 = level.Door("PrincipalsRoomDoor2/Door");
    us->PrincipalsDoorCollider2 = level.Get("PrincipalsRoomDoor2/PrincipalsDoorCollider2");
    us->PrincipalsRoomDoor3 = level.Get("PrincipalsRoomDoor3");
    us->DrawerAnim = level.Door("OfficeDrawer");
    us->DrawerCollider = level.Get("DrawerCollider");
    us->LibraryKeyGO = level.Get("LibraryKeyGO");

    // ------------------------------------------------------------ the library
    us->DoorLibrary1Anim = level.Door("LibraryMainDoor/Door");
    us->LibraryDoorCollider = level.Get("LibraryDoorCollider");
    us->LibraryKeyAnimGO = level.Get("LibraryKeyAnimGO");
    // Shown by the first press on the library door without the key, and hidden again by the Door3
    // zone.
    us->LibraryDoorGhost = Figure(scene, level, "LibraryDoorGhost", "LibraryDoorGhostSpot", Look::BlackGhost);
    us->GhostFalseColliders = level.Get("GhostFalseColliders");
    us->GizliDugmeAnim = level.Door("GizliDugme/Press");
    us->GizliDugmeCollider = level.Get("GizliDugmeCollider");
    // The two cut-scene cameras start with their objects off; `CutSceneView` trades them for the
    // player's view.
    us->GizliDugmeCamera = CutCamera(level, "GizliDugmeCamera");
    us->LibraryMOvingShelfAnim = level.Door("MovingShelf");
    us->GizliOdaDoorAnim = level.Door("GizliOdaDoor/Door");
    us->GizliOdaCollider = level.Get("GizliOdaCollider");
    us->LibraryDrawerAnim = level.Door("LibraryDrawer");
    us->LibraryDrawerCollider = level.Get("LibraryDrawerZone");
    us->MedkitDrawer = level.Get("MedkitDrawer");
    // The medkit script and `UpstairScript` hold the same drawer medkit: the script shows it when
    // the library drawer opens.
    if (shell.ms) shell.ms->MedkitGO = us->MedkitDrawer;
    us->StairDugmeAnim = level.Door("StairDugme/Press");
    us->StairDugmeCollider = level.Get("StairDugmeCollider");
    us->StairCamera = CutCamera(level, "StairCamera");
    // The lock's two looks. `StairIE` hides the first and shows the second at the moment it sets
    // the flag that lets the roof door open.
    us->DoorLockActiveGO = level.Get("DoorLockActiveGO");
    us->DoorLockOpenGO = level.Get("DoorLockOpenGO");
    us->RoofDoorCollider = level.Get("RoofDoorCollider");

    // ------------------------------------------------------------ the side rooms
    us->DoorBackDoorAnim = level.Door("DoorBack");
    us->DoorBackCollider = level.Get("DoorBackCollider");
    us->DrawerMetalAnim1 = level.Door("DrawerMetal1/Drawer");
    us->DrawerMetalAnim2 = level.Door("DrawerMetal2/Drawer");
    us->DrawerMetalAnim3 = level.Door("DrawerMetal3/Drawer");
    us->DrawerMetalCollider1 = level.Get("DrawerMetalCollider1");
    us->DrawerMetalCollider2 = level.Get("DrawerMetalCollider2");
    us->DrawerMetalCollider3 = level.Get("DrawerMetalCollider3");
    us->DrawerAnim2 = level.Door("Drawer2");
    us->DrawerHand2Collider = level.Get("DrawerHand2Collider");
    us->LOckerDoorAnim = level.Door("Locker2/Door");
    // A collider component again, like the locker's, because `LockerDoor2Void` disables it and
    // leaves its object alone.
    us->LOckerDoorHand2Collider = ColliderOf(level.Get("LOckerDoorHand2Collider"));
    // The teachers' room's chest: its combination is scratched on the wall above it, and it
    // holds pickups 1 and 5.
    ChestPrefab chest = ChestPrefab::Build(scene, hud, rig, shell, bs, level.Get("ChestPlace"), {0, 0, 0}, 0.0f,
                                           {8, 1, 5, 3});
    chest.NameApart("Chest");  // the dial padlock's pieces keep their own names
    // The chest works through its own lock. The script gets its hand button just to show it in a
    // zone tagged "chest" and to hide it with the others on leaving.
    us->ChestHand = chest.lock ? chest.lock->ChestHand : nullptr;
    auto* pickups = col->AddComponent<UpstairBulletControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1, 2, 3, 4, 5, 6}, 7);
    // The pickups are read from the level before this line, so that `Ammos` is filled when it is
    // handed on. The wiring below takes the same pickup control.
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, stage.weapons.revolver, pickups, -1);
    // These three lie behind furniture: `LockerDoor2Void` shows pickup 0, `DrawerMetal2Void`
    // pickup 4 and `Drawer2Void` pickup 6.
    us->Ammo0GO = level.Get("Ammo0");
    us->Ammo4GO = level.Get("Ammo4");
    us->Ammo6GO = level.Get("Ammo6");

    // ------------------------------------------------------------ cut scenes, sounds, the way out
    GameObject* bars = PrefabUi::MakeCanvas(scene, "UpstairCutCanvas", PrefabUi::kUnderHudLayer);
    us->CutScenePanelaAnim = CutSceneRig::Letterbox(scene, bars, "CutScenePanel");
    // The script needs both the animator, to move the bars, and its object, to remove them.
    // Without bars the object is null and the hiding of the HUD below is not set up.
    us->CutScenePanel = us->CutScenePanelaAnim ? us->CutScenePanelaAnim->gameObject : nullptr;
    // While the bars are up, the read-outs and buttons the cut scenes leave (health, the
    // question mark, the pause button, the medkit, the carried items, the ammunition and its
    // offer, the action button, an achievement's pop-up) keep out of the picture too; the
    // subtitles stay.
    if (us->CutScenePanel) {
        auto* away = scene.CreateObject("CutSceneHud")->AddComponent<HiddenUnderMenus>();
        away->menus = {us->CutScenePanel};
        // Each entry may be missing, so nulls are dropped before the list is filled. The action
        // label goes by its parent, which takes whatever frames the text out of the picture with
        // it.
        for (GameObject* o : {hud.healthText ? hud.healthText->gameObject : nullptr, hud.hintButton, hud.medkitUseButton,
                              hud.itemIconPlace, hud.iconText ? hud.iconText->gameObject : nullptr, hud.mermiPanel,
                              hud.actionPlace, hud.actionLabel ? hud.actionLabel->gameObject->parent() : nullptr,
                              rig.pauseButton, stage.weapons.mermiReklamButton, stage.achievements.notification})
            if (o) away->elements.push_back(o);
    }
    us->PlayerCamera = rig.camera;
    // The order is that of `WeaponNumber` in `WeaponButtons`: 0 the bat, 1 the revolver, 2 the
    // shotgun.
    us->FireButtons = {hud.baseballFireButton, hud.revolverFireButton, hud.sawoffFireButton};
    // The script addresses these by index, so the positions are fixed. Slots 4 and 5 hold null
    // here but keep their place: without them the joystick would slide from 6 to 4, and the health
    // text from 12 to 10, and the script would hide the wrong controls. Slot 10 falls back to the
    // HUD's pause place when the rig has no pause button.
    us->ReloadButtons = {{hud.revolverReloadButton,
                         hud.sawoffReloadButton,
                         hud.weaponSwitchButton,
                         hud.crosshair ? hud.crosshair->gameObject : nullptr,
                         nullptr,
                         nullptr,
                         hud.joyStick ? hud.joyStick->gameObject : nullptr,
                         hud.lookArea ? hud.lookArea->gameObject : nullptr,
                         hud.crouchButton ? hud.crouchButton->gameObject : nullptr,
                         hud.medkitUseButton,
                         rig.pauseButton ? rig.pauseButton : hud.pausePlace,
                         hud.hintButton,
                         hud.healthText ? hud.healthText->gameObject : nullptr}};
    // Several fields share a clip: both closing sounds use "door_close", and `DoorSound` and
    // `DoorSound2` both use "door_open". The script still treats them as separate, so one can be
    // changed without touching the other.
    us->DoorFastClosedSound = Clips::Get("door_close");
    us->DoorSound = Clips::Get("door_open");
    us->DoorSound2 = Clips::Get("door_open");
    us->DoorClosedSound = Clips::Get("door_close");
    us->DoorHardKnockSound = Clips::Get("knock");
    us->KeyClickSound = Clips::Get("key_turn");
    us->LibraryMoveShelfSound = Clips::Get("iron_door");
    us->BeepSound = Clips::Get("beep");
    us->DrawerSound = Clips::Get("drawer_open");
    us->LockedDoorSound = Clips::Get("door_locked");
    us->MilenaGulmeSound = Clips::Get("giggle");
    us->BipSound = Clips::Get("code_right");
    // Built hidden from play until `RoofDoorIE` shows it, just before the next chapter is loaded.
    us->LoadingPanellImage = LoadingPanelPrefab::BuildExit(scene, dns);
    // The key's caption goes with its icon: once the key has turned in its door, neither stays.
    CarriedKeyIcon key = CarriedKeyIcon::Build(scene, hud, "KeyIcon", "KeyIconText");
    us->KeyIcon = key.icon;
    us->SublitleText = hud.subtitle;
    us->KeyIconText = key.caption;
    us->ActionText = hud.actionLabel;
    // The names cross between the shell and the script: the script's `aps` is the shell's `apps`,
    // while the shell's `aps` becomes the script's `apfs`, and `gps` comes from `gpp`. Matching
    // them by name would swap the two ammunition components. `RoofDoorIE` enables nearly all of
    // these before it leaves the floor.
    us->gps = shell.gpp, us->ccs = rig.cc, us->dns = dns, us->pphs = shell.php, us->aps = shell.apps;
    us->ms = shell.ms, us->mss = stage.pause.mouseSensivity, us->bs = bs, us->apfs = shell.aps;

    // ------------------------------------------------------------ pages and hints
    // The note is the chapter's page 0; it stays on its table (its code is read there
    // again), so only page 1 lies as a page.
    PagesPrefab pages = PagesPrefab::Build(scene, shell, hud, stage.pause, col, {nullptr, level.Get("Page1")});
    us->pss = pages.pageScript;
    PageScript* pss = pages.pageScript;
    // The note's button takes it as page 0 (into the journal) and shows it; a press on the
    // note puts it down.
    buttons[2]->onClick = [us, pss] {
        if (pss) {
            pss->PageTakeVoid();
            Show(pss->PagesScreenGO, false);  // the note shows itself, with its code
        }
        us->PasswordPageVoid();
    };
    buttons[2]->handlerName = "PageTakeVoid+PasswordPageVoid";
    // Hides the note before the script gives the controls back and marks the first reading as
    // done. The note is a button of its own, outside the action table, so it gets its handler
    // here.
    note->GetComponent<Button>()->onClick = [us, pss, note] {
        note->SetActive(false);
        us->PasswordPageOffVoid();
    };
    note->GetComponent<Button>()->handlerName = "PasswordPageOffVoid";
    // The padlock's button also tells the hints that the padlock was tried after the note,
    // and then offers the note's icon.
    buttons[1]->onClick = [us] {
        us->PadlockHandVoid();
        us->SoruPadlockVoid();
        if (us->SoruPageBool) us->MasaPageIconVoid();
    };
    buttons[1]->handlerName = "PadlockHandVoid+SoruPadlockVoid";
    SoruIsaretiGenel* hints = HintPanelPrefab::BuildGeneral(scene, hud, shell);
    // The general hints get this chapter's script, whose `Soru` flags record how far the player
    // has come.
    if (hints) hints->uss = {us};
}

}  // namespace nl
