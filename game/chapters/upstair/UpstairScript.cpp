/*
 * Runs the upper floor: it answers the trigger zones, the action buttons and the puzzles. A zone
 * shows its hand button in `OnTriggerStay`, the button calls a handler, and the handler moves the
 * story on by showing, hiding or enabling objects and by starting routines for what takes time.
 * Small integers such as `PrincipalsRoomInt` and `LibraryKeyInt` hold the state of each lock, and
 * the `Soru` flags record progress for the hints. The close-up and the cut scenes share the
 * cameras, the character control and the two button arrays, so whatever takes these away must also
 * give them back. The chain runs from the note to the padlock, the office, the library, the hidden
 * room and the roof door.
 */
#include "game/chapters/upstair/UpstairScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/CharacterControl.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/puzzles/dial/MoveRuller.h"
#include "game/shell/DilNumber.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/UpstairText.h"

// Weapon buttons. `FireButtons`: 0 the bat's attack, 1 the revolver's fire, 2 the
// shotgun's. `ReloadButtons`: 0 the revolver's reload, 1 the shotgun's, 2 to 5 the
// controls shown only with a weapon in hand, 6 to 8 the controls every view has, 9 the
// medkit's button, 10 to 12 the controls the padlock's close-up hides as well.

namespace nl {

using namespace UpstairText;

namespace {

// Tolerates a missing animator, so a door absent from the level loses its movement and the rest of
// its handler still runs.
void SetBool(Animator* a, const char* name, bool on) {
    if (a) a->SetBool(name, on);
}


}  // namespace

void UpstairScript::Start() { StartRoutine(StartIE(), "StartIE"); }

// `gps` is disabled two seconds after the start. Its `WeaponNumber` is still read afterwards by
// `WeaponButtons`, and `RoofDoorIE` enables it once more on the way out.
Routine UpstairScript::StartIE() {
    co_await Wait(2);
    Enable(gps, false);
}

void UpstairScript::Say(const Msg& msg) { SubtitleLine::Say(*this, SublitleText, dns, msg, 6); }

void UpstairScript::Play(const AudioClip* clip) {
    if (SesKaynak && clip) SesKaynak->PlayOneShot(clip);
}

// Shows the buttons of the weapon in hand and tells the caller whether there is one, so that the
// caller can add the shared controls 2 to 5. With `WeaponNumber` 1, for example, the revolver's
// fire and reload buttons appear and the result is true. A number outside 0 to 2 shows nothing and
// gives false; a missing `gps` counts as 0, the bat.
bool UpstairScript::WeaponButtons() {
    switch (gps ? gps->WeaponNumber : 0) {
        case 0: Show(FireButtons[0], true); return true;
        case 1: Show(FireButtons[1], true), Show(ReloadButtons[0], true); return true;
        case 2: Show(FireButtons[2], true), Show(ReloadButtons[1], true); return true;
        default: return false;
    }
}

// Swaps the player's view for a cut-scene camera, or back, and takes the character control away
// for that time. It does not touch the buttons: the callers hide and restore those.
void UpstairScript::CutSceneView(GameObject* camera, bool on) {
    Show(camera, on);
    Enable(PlayerCamera, !on);
    Enable(WeaponCamera, !on);
    Enable(ccs, !on);
    // The bars' object is shown here but not hidden on the way back, because the closing movement
    // set below needs it. The caller hides it when it is done with it.
    if (on) Show(CutScenePanel, true);
    SetBool(CutScenePanelaAnim, "csc", !on);
    SetBool(CutScenePanelaAnim, "cso", on);
}

// Clears all the hands at once, since a leaving event is not matched to its own button. A new hand
// must be added to this list, or it stays on the screen after the player walks away.
void UpstairScript::HideAllHands() {
    for (GameObject* hand :
         {LibraryDoorHand, PadlockHand, DoorBackHand, PageHand, PasswLockerHand, PrincipalsRoomKeyHand,
          PrincipalsRoomDoorHand, PrincipalsRoomDoorHand2, DrawerHand, DrawerHand2, LibraryKeyHand, GizliDugmeHand,
          GizliOdaDoorHand, StairDugmHand, RoofDoorHand, PrincipalDoorSlapHand, ChestHand, DrawerMetalHand,
          DrawerMetalHand2, DrawerMetalHand3, LOckerDoorHand2, DrawerLibraryHAND})
        Show(hand, false);
    if (ActionText) ActionText->text.clear();
}

// ---------------------------------------------------------------- zones

void UpstairScript::OnTriggerEnter(Collider& other) {
    // Events that happen on entering a zone, told apart by the tag. Zones that offer a button are
    // handled in `OnTriggerStay`.
    const std::string& t = other.tag();
    if (t == "Door1") {
        StartRoutine(MilenaTrueIE(), "MilenaTrueIE");
    } else if (t == "Door3") {
        // Ends the apparition that `LibraryDoor` started: the ghost goes, the colliders shown with
        // it go too, and a knock follows.
        Show(GhostFalseColliders, false);
        Show(LibraryDoorGhost, false);
        Play(DoorHardKnockSound);
    } else if (t == "Door6") {
        StartRoutine(MilenaTrue2IE(), "MilenaTrue2IE");
    } else if (t == "Door21") {
        // A small state machine, moved on by entering Door21 zones. At 0 the door slams; trying
        // the shut door sets 1. The next entries go from 1 to 2 and from 2 to 3, each showing the
        // next collider and hiding the one before, so the player has to move between them. At 3
        // the ghost appears, the slammed door goes and Milena's scene starts.
        switch (PrincipalsDoorSlapInt) {
            case 0:
                SetBool(PrincipalsDoorSlapAnim, "pds", true);
                // State 0 lasts until the door is tried, so the zone can be entered again
                // meanwhile. The sound counter keeps the slam to one time.
                if (PrincipalsDoorSlapSoundInt == 0) Play(DoorFastClosedSound);
                Show(GerilimSound, false);
                PrincipalsDoorSlapSoundInt = 1;
                break;
            case 1:
                Show(PrincipalsDoorSlapCollider2, true);
                Show(PrincipalsDoorSlapCollider, false);
                PrincipalsDoorSlapInt = 2;
                break;
            case 2:
                Show(PrincipalsDoorSlapCollider3, true);
                Show(PrincipalsDoorSlapCollider2, false);
                PrincipalsDoorSlapInt = 3;
                break;
            case 3:
                Show(Ghost[4], true);
                Show(PrincipalsDoorSlap, false);
                Show(PrincipalsDoorSlapCollider3, false);
                StartRoutine(GerilimSound2IE(), "GerilimSound2IE");
                break;
            default: break;
        }
    }
}

// Shows the hand again for as long as the player stands in the zone. Hiding a button in its
// handler is therefore not enough: the handler must also switch off the zone's collider, or the
// button comes straight back.
void UpstairScript::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    auto hand = [](GameObject* h) { Show(h, true); };
    if (t == "Door2") {
        hand(LibraryDoorHand);
        // Just the library and the principal's room give the button a caption; `HideAllHands`
        // clears it on leaving.
        if (dns) dns->Apply(ActionText, kLibrary);
    } else if (t == "Door4") {
        hand(PadlockHand);
    } else if (t == "Door5") {
        hand(PageHand);
        // Marks page 0 as the one at hand, for the page script that the note's button calls.
        if (pss) pss->Page0Bool = true;
    } else if (t == "Door7" || t == "Door8") {
        // Door7 brings out ghost 2 and Door8 ghost 3. `GhostPasColliderChild` then goes; it was
        // shown when the padlock opened.
        Show(Ghost[t == "Door7" ? 2 : 3], true);
        Show(GhostPasColliderChild, false);
    } else if (t == "Door9") {
        hand(DoorBackHand);
    } else if (t == "Door10") {
        hand(PasswLockerHand);
    } else if (t == "Door11") {
        hand(PrincipalsRoomKeyHand);
    } else if (t == "Door12") {
        hand(PrincipalsRoomDoorHand);
        if (dns) dns->Apply(ActionText, kPrincipalsRoom);
    } else if (t == "Door13") {
        hand(DrawerHand);
    } else if (t == "Door14") {
        hand(LibraryKeyHand);
    } else if (t == "Door15") {
        // The hidden button is offered only to a crouching player, so standing in its zone shows
        // nothing.
        if (ccs && ccs->Croch) hand(GizliDugmeHand);
    } else if (t == "Door16") {
        hand(GizliOdaDoorHand);
    } else if (t == "Door17") {
        hand(StairDugmHand);
    } else if (t == "Door20") {
        hand(RoofDoorHand);
    } else if (t == "Door22") {
        hand(PrincipalDoorSlapHand);
    } else if (t == "Door23") {
        hand(PrincipalsRoomDoorHand2);
    } else if (t == "Door24") {
        hand(DrawerMetalHand);
    } else if (t == "Door25") {
        hand(DrawerMetalHand2);
    } else if (t == "Door26") {
        hand(DrawerMetalHand3);
    } else if (t == "Door27") {
        hand(DrawerHand2);
    } else if (t == "Door28") {
        hand(LOckerDoorHand2);
    } else if (t == "Door29") {
        hand(DrawerLibraryHAND);
    } else if (t == "chest") {
        hand(ChestHand);
    }
}

void UpstairScript::OnTriggerExit(Collider& other) {
    // Leaving one zone hides the hands of all of them. If the player still stands in another, its
    // next stay event shows that hand again.
    if (!other.isTrigger) return;
    HideAllHands();
}

// ---------------------------------------------------------------- the apparitions

Routine UpstairScript::MilenaTrueIE() {
    co_await Wait(0.1);
    Show(milenaGO, true);
    Show(MilenaCollider, false);
    if (FootStepSound) FootStepSound->mute = true;
    Show(GerilimSound, true);
    // The time scale is global. It is set back to 1 further down in this same routine, so stopping
    // the routine in between would leave the whole game slow and the footsteps mute.
    time().timeScale = 0.1;
    co_await Wait(0.3);
    Show(milenaGO, false);
    Show(MilenaCollider, false);
    if (FootStepSound) FootStepSound->mute = false;
    time().timeScale = 1;
    co_await Wait(0.1);
    SetBool(DoorLibrary0Anim, "dfc", true);
    Play(DoorFastClosedSound);
    // Gives the slam a second to play on the open door before the shut door's object takes its
    // place.
    co_await Wait(1);
    Show(LibraryDoorGO[0], false);
    Show(LibraryDoorGO[1], true);
}

// The second apparition follows the same pattern as the first but ends with ghost 1 and not with a
// door. Its collider is shown by the first reading of the note, so it cannot come earlier through
// that collider.
Routine UpstairScript::MilenaTrue2IE() {
    co_await Wait(0.1);
    Show(milenaGO2, true);
    Show(MilenaCollider2, false);
    if (FootStepSound) FootStepSound->mute = true;
    Show(GerilimSound, true);
    time().timeScale = 0.1;
    co_await Wait(0.2);
    Show(milenaGO2, false);
    Show(MilenaCollider2, false);
    if (FootStepSound) FootStepSound->mute = false;
    time().timeScale = 1;
    Show(Ghost[1], true);
}

// ---------------------------------------------------------------- the note and the padlock

void UpstairScript::PasswordPageVoid() {
    // Once the page script has `Page1Bool` set, a call here does nothing.
    if (pss && pss->Page1Bool) return;
    Show(PasswordPageButton, true);
    // Below this is what happens on the first reading: the player is held still, ghost 0 appears,
    // the second apparition is made ready and the hints learn of the note. `PasswordPageInt` turns
    // 1 when the note is put down, so later readings just show the sheet.
    if (PasswordPageInt != 0) return;
    Enable(ccs, false);
    Show(Ghost[0], true);
    Show(MilenaCollider2, true);
    SoruPageBool = true;
}

void UpstairScript::PasswordPageOffVoid() {
    PasswordPageInt = 1;
    Enable(ccs, true);
}

void UpstairScript::MasaPageIconVoid() {
    // The icon is kept back while page 0 is marked as at hand and after the hidden button is
    // pressed, when the code is no longer needed. `GizliDugmeIE` also hides an icon already shown.
    if (!(pss && pss->Page0Bool) && !SoruGizliDugmeBool) Show(MasaPageIcon, true);
}

void UpstairScript::SoruPadlockVoid() {
    // A try before the note was read is not recorded, so the flag means that the player knows the
    // code and has found its lock.
    if (SoruPageBool) SoruPadlockBool = true;
}

void UpstairScript::PadlockHandVoid() {
    // One button toggles the close-up: the first press makes this true and opens it, the next
    // makes it false and closes it. That is why the hand stays shown while the close-up is open.
    PadlockBool = !PadlockBool;
    if (PadlockBool) {
        Enable(PadlockCamera, true);
        Enable(PlayerCamera, false);
        Enable(WeaponCamera, false);
        Show(PadlockHand, true);
        for (GameObject* b : FireButtons) Show(b, false);
        // Indices 6 to 8 are missing from this list, so the joystick, the look area and the crouch
        // button are left as they were, unlike in the cut scenes.
        for (size_t i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12}) Show(ReloadButtons[i], false);
        Enable(mrs, true);
        Enable(ccs, false);
        Show(PadlockPanel, true);
    } else {
        Enable(PadlockCamera, false);
        Enable(PlayerCamera, true);
        Enable(WeaponCamera, true);
        Show(PadlockHand, false);
        // The shared weapon controls return only with a weapon in hand, and the medkit's button
        // only when `MedkitMiktarInt` is 1. Showing them all would offer controls that the player
        // has no use for.
        if (WeaponButtons())
            for (size_t i = 2; i <= 5; ++i) Show(ReloadButtons[i], true);
        if (ms && ms->MedkitMiktarInt == 1) Show(ReloadButtons[9], true);
        for (size_t i = 10; i <= 12; ++i) Show(ReloadButtons[i], true);
        Enable(mrs, false);
        Enable(ccs, true);
        Show(PadlockPanel, false);
    }
}

void UpstairScript::PadlockTureVoid() {
    // The padlock reports its combination every frame until its dials stop; one opening
    // is enough (a routine started each frame would replay the whole opening for seconds).
    if (padlockOpening_) return;
    padlockOpening_ = true;
    StartRoutine(PadlockTureIE(), "PadlockTureIE");
}

// Leaves the close-up by itself after the opening sound has had 1.5 seconds. The padlock's
// collider and hand go, so it cannot be tried again, and the locker behind it becomes usable.
Routine UpstairScript::PadlockTureIE() {
    co_await Wait(0.1);
    Show(CombinationPadlockOPenSound, true);
    SoruPadlockTrueBool = true;
    co_await Wait(1.5);
    Enable(PlayerCamera, true);
    Enable(WeaponCamera, true);
    Enable(PadlockCamera, false);
    Show(PadlockCollider, false);
    Show(PadlockPanel, false);
    Show(PadlockHand, false);
    Show(GhostPasColliderChild, true);
    Enable(PassLockerCollider, true);
    Show(PassLockerMark, true);
    Show(ReloadButtons[4], true);
    Show(ReloadButtons[5], true);
    if (WeaponButtons()) Show(ReloadButtons[2], true), Show(ReloadButtons[3], true);
    for (size_t i = 10; i <= 12; ++i) Show(ReloadButtons[i], true);
    // The padlock stays for one more second after the view has returned, and the character control
    // comes back only when it is gone.
    co_await Wait(1);
    Show(PadlockGo, false);
    Enable(ccs, true);
    Enable(mrs, false);
}

// Opening the locker is what brings out the principal's key; its collider goes so that it opens
// once.
void UpstairScript::PasswLockerDoor() {
    SetBool(PassLOckerDoorAnim, "lo", true);
    Play(DoorSound);
    Enable(PassLockerCollider, false);
    Show(PassLockerMark, false);
    Show(PrincipalsKeyGO, true);
}

// ---------------------------------------------------------------- the principal's office

void UpstairScript::PrincipalsKeyVoid() {
    Show(PrincipalsKeyGO, false);
    PrincipalsRoomInt = 1;
    Show(PrincipalsRoomKeyHand, false);
    Show(KeyIcon, true);
    if (dns) dns->Apply(KeyIconText, kPrincipalsKey);
}

void UpstairScript::PrincipalsRoomVoid() {
    // 0 means no key, 1 the key is carried, 2 the lock has been turned. With the key it takes two
    // presses: the first turns it through `PrincipalsRoomIE` and leaves 2, the second opens the
    // door.
    switch (PrincipalsRoomInt) {
        case 0: Say(kNeedKey); break;
        case 1: StartRoutine(PrincipalsRoomIE(), "PrincipalsRoomIE"); break;
        case 2:
            if (PrincipalsRoomAnim) PrincipalsRoomAnim->SetBool("Do1", true);
            Play(DoorSound);
            Show(PrincipalsDoorCollider, false);
            break;
        default: break;
    }
}

// The door's collider is off for the 1.5 seconds in which the key turns, so the zone cannot offer
// the button meanwhile. It returns just before the state becomes 2, ready for the press that opens
// the door.
Routine UpstairScript::PrincipalsRoomIE() {
    co_await Wait(0.1);
    Show(PrincipalsKeyAnimGO, true);
    Show(KeyIcon, false);
    Play(KeyClickSound);
    Show(PrincipalsDoorCollider, false);
    Show(PrincipalsRoomDoorHand, false);
    co_await Wait(1.5);
    Show(PrincipalsKeyAnimGO, false);
    Show(PrincipalsDoorCollider, true);
    PrincipalsRoomInt = 2;
}

void UpstairScript::DrawerVoid() {
    Show(DrawerHand, false);
    Show(LibraryKeyGO, true);
    Show(DrawerCollider, false);
    SetBool(DrawerAnim, "do", true);
    Play(DrawerSound);
}

// Taking the library key also sets the trap: the office's first door is exchanged for the one that
// slams, and the first Door21 collider is shown. The key icon comes back with the library's
// caption.
void UpstairScript::LibrarykeyVoid() {
    Show(LibraryKeyHand, false);
    Show(LibraryKeyGO, false);
    LibraryKeyInt = 1;
    Show(PrincipalsDoorSlapCollider, true);
    Show(PrincipalsDoorSlap, true);
    Show(PrincipalsRoomDoor, false);
    Show(KeyIcon, true);
    if (dns) dns->Apply(KeyIconText, kLibraryKey);
}

void UpstairScript::PrincipalDoorSlapVoid() {
    // Trying the shut door is what lets the Door21 sequence go on from 0. The handler itself opens
    // nothing.
    PrincipalsDoorSlapInt = 1;
    Play(LockedDoorSound);
    Say(kLocked);
}

Routine UpstairScript::GerilimSound2IE() {
    co_await Wait(0.01);
    Show(PrincipalsRoomDoor3, true);
    co_await Wait(0.5);
    Show(milenaGO3, true);
    co_await Wait(1);
    Play(KeyClickSound);
    co_await Wait(2);
    SetBool(Milena3Anim, "mr", true);
    Play(MilenaGulmeSound);
    co_await Wait(1);
    Show(milenaGO3, false);
    co_await Wait(1);
    Show(GerilimSound2, true);
    Show(PrincipalsRoomDoor3, false);
    Show(PrincipalsRoomDoor2, true);
}

void UpstairScript::PrincipalsRoom2Void() {
    if (PrincipalsRoomAnim2) PrincipalsRoomAnim2->SetBool("Do1", true);
    Play(DoorSound);
    Show(PrincipalsDoorCollider2, false);
}

// ---------------------------------------------------------------- the library

void UpstairScript::LibraryDoor() {
    // `LibraryKeyInt` works like the office's state: 1 turns the key, 2 opens the door. Without
    // the key the first press brings the ghost and its achievement, and later presses say that a
    // key is needed. The library's achievement comes with the turning of the key, not with the
    // opening.
    if (LibraryKeyInt == 1) {
        StartRoutine(LibraryKeyIE(), "LibraryKeyIE");
        if (bs) bs->BasLibraryVoid();
    } else if (LibraryKeyInt == 2) {
        if (DoorLibrary1Anim) DoorLibrary1Anim->SetBool("Do1", true);
        Show(LibraryDoorCollider, false);
        Play(DoorSound);
    } else if (ghostDoorInt == 0) {
        ghostDoorInt = 1;
        Show(LibraryDoorGhost, true);
        Play(DoorClosedSound);
        Show(GhostFalseColliders, true);
        if (bs) bs->BasBlackGhostVoid();
    } else {
        Say(kNeedKey);
    }
}

// The same steps as `PrincipalsRoomIE`: the collider is off while the key turns, and the state
// becomes 2 afterwards.
Routine UpstairScript::LibraryKeyIE() {
    co_await Wait(0.1);
    Show(LibraryKeyAnimGO, true);
    Show(KeyIcon, false);
    Play(KeyClickSound);
    Show(LibraryDoorCollider, false);
    Show(LibraryDoorHand, false);
    co_await Wait(1.5);
    Show(LibraryKeyAnimGO, false);
    Show(LibraryDoorCollider, true);
    LibraryKeyInt = 2;
}

void UpstairScript::GizliDugmeVoid() {
    Show(GizliDugmeHand, false);
    StartRoutine(GizliDugmeIE(), "GizliDugmeIE");
    if (bs) bs->BasGizlilikVoid();
}

// The view changes 0.6 seconds after the press, the shelf moves 8 seconds later, and the player's
// view returns 6 seconds after that, at 14.6. The control is taken before the view changes, so the
// player cannot walk off in the half second between.
Routine UpstairScript::GizliDugmeIE() {
    co_await Wait(0.1);
    SetBool(GizliDugmeAnim, "gdo", true);
    Play(BeepSound);
    Show(GizliDugmeCollider, false);
    Show(GizliDugmeHand, false);
    Enable(ccs, false);
    SoruGizliDugmeBool = true;
    Show(MasaPageIcon, false);
    co_await Wait(0.5);
    CutSceneView(GizliDugmeCamera, true);
    for (GameObject* b : FireButtons) Show(b, false);
    // Indices 9 to 12 are not touched here. They are among the elements that `UpstairScene` gives
    // to `HiddenUnderMenus`, which follows the bars.
    for (size_t i : {0, 1, 2, 3, 6, 7, 8}) Show(ReloadButtons[i], false);
    co_await Wait(8);
    SetBool(LibraryMOvingShelfAnim, "lso", true);
    Play(LibraryMoveShelfSound);
    co_await Wait(6);
    CutSceneView(GizliDugmeCamera, false);
    if (WeaponButtons())
        for (size_t i = 2; i <= 5; ++i) Show(ReloadButtons[i], true);
    for (size_t i = 6; i <= 8; ++i) Show(ReloadButtons[i], true);
    // Leaves the bars two seconds to close before their object goes. The hidden room's door can be
    // used only from then on.
    co_await Wait(2);
    Show(CutScenePanel, false);
    Show(GizliOdaCollider, true);
}

void UpstairScript::GizliOdaVoid() {
    Show(GizliOdaDoorHand, false);
    if (GizliOdaDoorAnim) GizliOdaDoorAnim->SetBool("Do1", true);
    Play(DoorSound);
    Show(GizliOdaCollider, false);
}

// ---------------------------------------------------------------- the way to the roof

void UpstairScript::StairDugmeVoid() {
    Show(StairDugmHand, false);
    StartRoutine(StairIE(), "StairIE");
}

// Unlocks the roof door. The view changes 1.1 seconds after the press, the lock changes at 8.6 and
// the player's view returns at 11.6.
Routine UpstairScript::StairIE() {
    co_await Wait(0.1);
    SetBool(StairDugmeAnim, "gdo", true);
    Show(StairDugmeCollider, false);
    Show(StairDugmHand, false);
    Play(BeepSound);
    SoruStairDugmeBool = true;
    co_await Wait(1);
    CutSceneView(StairCamera, true);
    for (GameObject* b : FireButtons) Show(b, false);
    for (size_t i : {0, 1, 2, 3, 6, 7, 8}) Show(ReloadButtons[i], false);
    co_await Wait(7.5);
    Show(DoorLockActiveGO, false);
    Show(DoorLockOpenGO, true);
    Play(BipSound);
    // `RoofDoorVoid` tests this flag alone, so the door opens by what is set here and not by the
    // look of the lock.
    roofdoorunlockedbool = true;
    co_await Wait(3);
    CutSceneView(StairCamera, false);
    Show(CutScenePanel, false);
    if (WeaponButtons()) {
        // The loop runs to 6 and so includes the joystick; the other branch shows the joystick
        // alone. It returns in both cases, the weapon controls only with a weapon.
        for (size_t i = 2; i <= 6; ++i) Show(ReloadButtons[i], true);
    } else {
        Show(ReloadButtons[6], true);
    }
    Show(ReloadButtons[7], true);
    Show(ReloadButtons[8], true);
}

void UpstairScript::RoofDoorVoid() {
    if (roofdoorunlockedbool) {
        Show(RoofDoorCollider, false);
        Show(RoofDoorHand, false);
        Show(GerilimSound2, false);
        Play(DoorSound);
        StartRoutine(RoofDoorIE(), "RoofDoorIE");
    } else {
        Play(LockedDoorSound);
        Say(kRoofDoorLocked);
    }
}

// Shows the loading panel, enables the components that keep the player's progress, and loads the
// roof 2 seconds later, about 3.1 seconds after the press. A component that must carry something
// over to the next chapter has to be enabled here, before the load.
Routine UpstairScript::RoofDoorIE() {
    co_await Wait(0.1);
    Show(LoadingPanellImage, true);
    co_await Wait(1);
    Enable(gps, true);
    Enable(pphs, true);
    Enable(aps, true);
    Enable(mss, true);
    Enable(bs, true);
    // What was taken on this floor goes too: without these the roof would forget the
    // pickups, the medkit and the pages found here.
    Enable(apfs, true);
    Enable(ms, true);
    Enable(pss, true);
    co_await Wait(0.5);
    // `gps` gets half a second enabled and is then switched off again, as it was during play since
    // `StartIE`.
    Enable(gps, false);
    co_await Wait(1.5);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::Roof).scene);
}

// ---------------------------------------------------------------- side rooms

void UpstairScript::BackDoorVoid() {
    if (DoorBackDoorAnim) DoorBackDoorAnim->SetBool("Do1", true);
    Play(DoorSound2);
    Show(DoorBackCollider, false);
    Show(DoorBackHand, false);
}

// The side rooms' furniture shares one pattern: hide the hand, switch off the zone, set the
// animator, play the sound. Both of the first two are needed, because `OnTriggerStay` would show
// the hand again. Metal drawers 1 and 3 reveal nothing here; the second shows a pickup.
void UpstairScript::DrawerMetalVoid() {
    Show(DrawerMetalHand, false);
    if (DrawerMetalAnim1) DrawerMetalAnim1->SetBool("dro", true);
    Show(DrawerMetalCollider1, false);
    Play(DrawerSound);
}

void UpstairScript::DrawerMetal2Void() {
    Show(DrawerMetalHand2, false);
    if (DrawerMetalAnim2) DrawerMetalAnim2->SetBool("dro", true);
    Show(DrawerMetalCollider2, false);
    Play(DrawerSound);
    Show(Ammo4GO, true);
}

void UpstairScript::DrawerMetal3Void() {
    Show(DrawerMetalHand3, false);
    if (DrawerMetalAnim3) DrawerMetalAnim3->SetBool("dro", true);
    Show(DrawerMetalCollider3, false);
    Play(DrawerSound);
}

void UpstairScript::Drawer2Void() {
    Show(DrawerHand2, false);
    Show(DrawerHand2Collider, false);
    SetBool(DrawerAnim2, "do", true);
    Play(DrawerSound);
    Show(Ammo6GO, true);
}

void UpstairScript::LockerDoor2Void() {
    Show(LOckerDoorHand2, false);
    // `Enable` and not `Show`, because this field is a collider component while the drawers'
    // fields are objects.
    Enable(LOckerDoorHand2Collider, false);
    SetBool(LOckerDoorAnim, "lo", true);
    Play(DoorSound);
    Show(Ammo0GO, true);
}

void UpstairScript::LibraryDrawerVoid() {
    // Open, the drawer offers nothing more: its button would lie over the medkit's.
    Show(DrawerLibraryHAND, false);
    Show(LibraryDrawerCollider, false);
    SetBool(LibraryDrawerAnim, "dro", true);
    Play(DrawerSound);
    // The medkit appears only while `MedkitUpstairPref` is 0; with another value, or without the
    // medkit script, the drawer opens and shows nothing.
    if (ms && ms->MedkitUpstairPref == 0) Show(MedkitDrawer, true);
}

}  // namespace nl
