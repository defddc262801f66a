/*
 * Turns the player's trigger contacts in Block B into door actions. Staying in a zone shows that
 * door's button and, for lockers and stalls, flags which one is in reach; leaving a trigger hides
 * the buttons and clears the flags. The button methods read those flags and the progress stores to
 * choose a door, then play its animation and sound and disable its collider. With the key in hand
 * the dressing room takes two presses, one to turn the key and one to open. The exit enables the
 * stores, records the return position and loads Block A.
 */
#include "game/chapters/bblock/BBlockDoors.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/shell/DilNumber.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/StagePref.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/BBlockText.h"

namespace nl {

namespace {

void SetBool(Animator* a, const char* name, bool v) {
    if (a) a->SetBool(name, v);
}

}  // namespace

// ---------------------------------------------------------------- zones

void BBlockDoors::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    if (t == "1") Show(CameraAblockHand, true);
    // The tag number is one above the index: i = 0 matches "Door1" and i = 6 matches "Door7".
    // Whole strings are compared, so "Door10" does not pass for "Door1".
    for (int i = 0; i < 7; ++i)
        if (t == "Door" + std::to_string(i + 1)) {
            Show(LockerHand, true);
            lbool[i] = true;
        }
    if (t == "Door8") {
        // Stay keeps repeating, so the button has to be held back here while the key turns, or the
        // next stay would show it again.
        Show(DressingRoomHand, !keyTurning_);
        if (dns) dns->Apply(ActionText, BBlockText::kDressingLabel);
    }
    if (t == "Door9") Show(ToiletDoorHand, true);
    for (int i = 0; i < 3; ++i)
        if (t == "Door" + std::to_string(i + 10)) {
            Show(ToiletCabinHand, true);
            tcbool[i] = true;
        }
    if (t == "Door14") {
        if (!ABlockbool) Show(ABlockDoorHand, true);
        if (dns) dns->Apply(ActionText, BBlockText::kBlockALabel);
    }
}

void BBlockDoors::OnTriggerExit(Collider& other) {
    // Leaving a solid collider must not clear the reach, so only triggers count.
    if (!other.isTrigger) return;
    for (GameObject* b : {DressingRoomHand, ToiletDoorHand, ToiletCabinHand, LockerHand, ABlockDoorHand, CameraAblockHand})
        Show(b, false);
    if (ActionText) ActionText->text.clear();
    lbool.fill(false);
    tcbool.fill(false);
}

// ---------------------------------------------------------------- helpers

void BBlockDoors::Play(const AudioClip* clip) {
    if (sesKaynak && clip) sesKaynak->PlayOneShot(clip);
}

// Shown in the first language whose flag is set; with none set the label keeps its text,
// and the line is cleared all the same.
void BBlockDoors::Remark(const Msg& msg) { SubtitleLine::Say(*this, SublitleText, dns, msg, 5); }

// ---------------------------------------------------------------- doors

void BBlockDoors::CameraAblockDoorVoid() {
    Play(LockerDoorSound);
    Remark(BBlockText::kDoorLocked);
}

void BBlockDoors::LockerVoid() {
    Show(LockerHand, false);
    // Opens the lowest-numbered flagged locker and returns; with no flag set the press only hides
    // the button.
    for (int i = 0; i < 7; ++i) {
        if (!lbool[i]) continue;
        SetBool(LockerAnim[i], "lcd", true);
        Play(LockerSound);
        Show(lMark[i], false);
        Enable(lockerCollider[i], false);
        return;
    }
}

void BBlockDoors::ToiletCabinVoid() {
    Show(ToiletCabinHand, false);
    // This loop has no return, so one press opens every stall flagged since the last exit.
    for (int i = 0; i < 3; ++i) {
        if (!tcbool[i]) continue;
        SetBool(ToiletCabinAnim[i], "tdo", true);
        Play(CabinSound);
        Show(cabiMark[i], false);
        Enable(cabinCollider[i], false);
    }
}

void BBlockDoors::ToiletDoorVoid() {
    if (toiletOpen_) return;  // opened once; its zone is off from then on
    toiletOpen_ = true;
    SetBool(ToiletDoorAnim, "Do1", true);
    Play(DoorSound);
    Show(toiroomMark, false);
    Show(ToiletDoorHand, false);
    Enable(doorsCollider[1], false);
    if (cps && cps->cameramanPref == 1) Show(creautureCutSceneGO, true);
}

void BBlockDoors::DressingRoomDoorVoid() {
    if (keyTurning_) return;
    // Pref 1 is a key in hand and 2 a key already used. A missing store counts as 0 and ends in
    // the locked-door remark.
    const int key = bbps ? bbps->DressingRoomDoorPref : 0;
    if (key == 1) {
        keyTurning_ = true;
        StartRoutine(DressDoorKeyAnimIE(), "DressDoorKeyAnimIE");
        if (bs) bs->BasDressingVoid();
    } else if (bbps && bbps->DressingRoomDoorOpenPref == 1) {
        SetBool(DressingRoomDoorAnim, "Do1", true);
        Play(DoorSound);
        Show(DressingRoomHand, false);
        Show(dresroomMark, false);
        Enable(doorsCollider[0], false);
        if (ActionText) ActionText->text.clear();  // the zone is gone: no exit clears it
    } else if (key == 0) {
        Play(LockerDoorSound);
        Remark(BBlockText::kNeedKey);
    }
}

// Unlocks without opening: after about 2.1 s the zone is back with the prefs at 2 and 1, so the
// next press reaches the opening branch of DressingRoomDoorVoid.
Routine BBlockDoors::DressDoorKeyAnimIE() {
    co_await Wait(0.1);
    Show(TurnKeyAnimGO, true);
    Enable(doorsCollider[0], false);
    Show(DressingRoomHand, false);
    Show(keyIcon, false);
    if (IconText) IconText->text.clear();  // the key is in the lock: its caption goes with its icon
    Play(KeySound);
    co_await Wait(2);
    Show(TurnKeyAnimGO, false);
    Enable(doorsCollider[0], true);
    Show(DressingRoomHand, true);
    if (bbps) {
        bbps->DressingRoomDoorPref = 2;
        bbps->DressingRoomDoorOpenPref = 1;
    }
    keyTurning_ = false;
}

// ---------------------------------------------------------------- the way back to Block A

void BBlockDoors::ABlockDoorVoid() {
    if (ABlockbool) return;  // one way out: a second press would load twice
    Show(ABlockDoorHand, false);
    ABlockbool = true;
    StartRoutine(ABlockDoorIE(), "ABlockDoorIE");
}

// About 2.3 s pass between the press and the load (0.1 + 0.5 + 0.2 + 1.5). The return position is
// written once the stores are enabled and before the scene is left.
Routine BBlockDoors::ABlockDoorIE() {
    co_await Wait(0.1);
    Show(LoadingPanel, true);
    Show(ABlockDoorHand, false);
    co_await Wait(0.5);
    for (Behaviour* b : std::initializer_list<Behaviour*>{bbps, cps, abps, efdps, pss, apps, aps, php, sps, gps, ms,
                                                         mss, bs})
        Enable(b, true);
    for (Behaviour* b : alsoOnLeaving) Enable(b, true);
    co_await Wait(0.2);
    if (abps) {
        abps->BBlockExitPosition = 1;
        abps->ExitorExitPosition = 0;
    }
    co_await Wait(1.5);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::ABlock).scene);
}

}  // namespace nl
