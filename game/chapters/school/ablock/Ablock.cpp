#include "game/chapters/school/ablock/Ablock.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/chapters/ChapterExit.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/CarlAiAblock.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPosition.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilNumber.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/AblockText.h"

namespace nl {

namespace {

void Set(Animator* a, const char* name, bool v) {
    if (a) a->SetBool(name, v);
}

// Gives null for an index past the end, so a list the scene filled only in part is not read out of
// bounds.
GameObject* At(const std::vector<GameObject*>& v, size_t i) { return i < v.size() ? v[i] : nullptr; }

// Turns a closed swinging door's swing so that its leaf goes away from `from` (the player)
// rather than sweeping into him: a positive turn moves a leaf lying along L (from the
// hinge, in the door's frame) towards (L.z, 0, -L.x).
void SwingAwayFrom(Animator* door, const glm::vec3& from) {
    if (!door) return;
    GameObject* hinge = door->gameObject;
    auto* drive = hinge->GetComponent<PoseDriver>();
    if (!drive || drive->progress() > 0.0f || hinge->transform.children().empty()) return;
    const glm::vec3 leaf = hinge->transform.children().front()->localPosition;
    const glm::vec3 p = hinge->transform.InverseTransformPoint(from);
    const float towards = p.x * leaf.z - p.z * leaf.x;  // p . (L.z, 0, -L.x)
    const float turn = std::abs(drive->motion.degrees);
    drive->motion.degrees = towards > 0.0f ? -turn : turn;
}

// Shows a door that a checkpoint says is open at once, with no swing (the scene restoring it).
void ShowOpen(Animator* door, const char* param) {
    if (!door) return;
    door->SetBool(param, true);
    if (auto* drive = door->gameObject->GetComponent<PoseDriver>()) drive->Snap();
}

}  // namespace

// The stage of the story: 0 at first or without cp1, 1 once TvIE has played the tape. Stage 2 is
// only read here, for the padlock, the password wall and a subtitle.
int Ablock::phase() const { return cp1 ? cp1->cameramanPref : 0; }

// Both routines run side by side. The first acts after 1.3 s and the second after 3 s, so the
// padlock check comes after the saved state has been applied.
void Ablock::Start() {
    StartRoutine(ablockStartIE(), "ablockStartIE");
    StartRoutine(AblockCamerapref2IE(), "AblockCamerapref2IE");
}

// ---------------------------------------------------------------- zones

void Ablock::OnTriggerStay(Collider& other) {
    if (!other.isTrigger) return;
    const std::string& t = other.tag();
    auto label = [this](const Msg& m) { Caption(ActionText, m); };
    if (t == "Door1") {
        // While the key turns the door shows no button; the routine brings the zone back.
        if (!keyTurning_) Show(JanitorDoorHand, true);
        label(AblockText::kJanitorLabel);
    } else if (t == "Door2") {
        Show(ToiletDoorHand, true);
    } else if (t == "Door3") {
        if (!keyTurning_) Show(ClassDoorHand, true);
        label(AblockText::kClassLabel);
    } else if (t.size() == 5 && t.compare(0, 4, "Door") == 0 && t[4] >= '4' && t[4] <= '8') {
        Show(LokerDoorHand, true);
        if (Nearer(other, LockerColliders, LokerInt)) LokerInt = t[4] - '3';
    } else if (t == "Door9" || t == "Door10") {
        Show(DrawerHand, true);
        if (Nearer(other, DrawerColliders, DrawerInt)) DrawerInt = t == "Door9" ? 1 : 2;
    } else if (t == "Door11" || t == "Door12") {
        Show(ToiletCabinDoorHand, true);
        if (Nearer(other, ToiletCabinDoorColliders, ToiletCabinInt)) ToiletCabinInt = t == "Door11" ? 1 : 2;
    } else if (t == "Door13") {
        Show(JanitorKeyHand, true);
    } else if (t == "Door16") {
        if (DrawerInt == 2) {
            Show(BlackGhost1, true);
            StartRoutine(BlackGhostFalseIE1(), "BlackGhostFalseIE1");
            Show(BlackGhostCollider1, false);
        }
    } else if (t == "Door17") {
        if (DrawerInt == 2) {
            Show(BlackGhost2, true);
            StartRoutine(BlackGhostFalseIE2(), "BlackGhostFalseIE2");
            Show(BlackGhostCollider2, false);
            Show(BlackGhostCollider3, false);
        }
    } else if (t == "Door18") {
        Show(TapeHand, true);
    } else if (t == "Door19") {
        Show(ClassKeyHand, true);
    } else if (t == "Door20") {
        if (abps && abps->TvPref == 0) Show(TvHand, true);
    } else if (t == "Door24") {
        // The basement key lies out in the footage only.
        if (BasementKey && BasementKey->activeSelf()) Show(BasementKeyHand, true);
    } else if (t == "Door25") {
        Show(BBlockDoorHand, true);
        label(AblockText::kBlockBLabel);
    } else if (t == "Door26") {
        Show(ExitorDoorHand, true);
        label(AblockText::kBackExitLabel);
    } else if (t == "Door27") {
        Show(RevolverHand, true);
    } else if (t == "Door28") {
        Show(UpStairKeyPadHand, true);
    } else if (t == "Door29") {
        Show(UpStairDoorHand, true);
        label(AblockText::kUpstairsLabel);
    } else if (t == "chest") {
        Show(ChestHand, true);
    }
}

// Of a row of neighbouring zones (lockers, drawers, stalls) the reach of the hands often
// overlaps two at once; the one he looks at is the one he means, not the one reported
// last. True when `zone` lies nearer the point he looks at (what his sight meets within
// reach) than the row's entry `chosen` (1-based), or when that entry is gone.
bool Ablock::Nearer(const Collider& zone, const std::vector<GameObject*>& row, int chosen) const {
    GameObject* current = chosen >= 1 && size_t(chosen) <= row.size() ? row[size_t(chosen - 1)] : nullptr;
    if (!current || current == zone.gameObject || !current->activeInHierarchy()) return true;
    const Transform& eye = Eye ? *Eye : gameObject->transform;
    constexpr float kReach = 2.0f;
    RaycastHit hit;
    const glm::vec3 looked = scene().System<PhysicsWorld>().Raycast(eye.position(), eye.forward(), hit, kReach)
                                 ? hit.point
                                 : eye.position() + eye.forward() * kReach;
    auto flat = [&](const GameObject* o) {
        const glm::vec3 d = o->transform.position() - looked;
        return d.x * d.x + d.z * d.z;
    };
    return flat(zone.gameObject) <= flat(current);
}

// Leaving a zone hides every button; the reach also brushes walls and furniture, which
// are not zones.
void Ablock::OnTriggerExit(Collider& other) {
    if (other.isTrigger) HideActionButtons();
}

void Ablock::HideActionButtons() {
    // A button shown in OnTriggerStay has to be in this list as well, or it would stay on the
    // screen after the player walks off.
    for (GameObject* b : {JanitorDoorHand, ToiletDoorHand, ClassDoorHand, LokerDoorHand, DrawerHand, ToiletCabinDoorHand,
                          TapeHand, TvHand, BBlockDoorHand, ExitorDoorHand, UpStairKeyPadHand, UpStairDoorHand,
                          ChestHand, JanitorKeyHand, ClassKeyHand, BasementKeyHand, RevolverHand})
        Show(b, false);
    if (ActionText) ActionText->text.clear();
}

// ---------------------------------------------------------------- helpers

void Ablock::Caption(Text* label, const Msg& msg) {
    if (dns) dns->Apply(label, msg);
}

void Ablock::Remark(const Msg& msg) { SubtitleLine::Say(*this, SublitleText, dns, msg, 5); }

// The player's body: the reach of the hands sits in front of it and may already be past a
// door's line.
glm::vec3 Ablock::BodyPosition() const {
    const Transform* t = &gameObject->transform;
    while (t->parent()) t = t->parent();
    return t->position();
}

void Ablock::OpenDoor(Animator* door, const char* param) {
    SwingAwayFrom(door, BodyPosition());
    Set(door, param, true);
}

void Ablock::Play(const AudioClip* clip) {
    if (sesKaynak && clip) sesKaynak->PlayOneShot(clip);
}

void Ablock::EnableStores(bool withAblock, bool withPosition, bool withSaves) {
    for (Behaviour* b : std::initializer_list<Behaviour*>{efdps, cp1, gps, aps, apps, pphs, pss, ms, mss, bs})
        Enable(b, true);
    if (withSaves) Enable(sgs, true);
    if (withAblock) Enable(abps, true);
    if (withPosition) Enable(abposis, true);
}

// ---------------------------------------------------------------- doors

void Ablock::JanitorDoorVoid() {
    if (!abps || keyTurning_) return;
    if (abps->JanitorDoorPref == 1) {
        Show(JanitorDoorHand, false);
        OpenDoor(JanitorDoor, "Do1");
        Play(SchoolDoorSound);
        Show(At(SchoolDoorColliders, 0), false);
    } else if (abps->JanitorKeyPref == 1) {
        Show(JanitorDoorHand, false);
        Show(JanitorKeyAnimGO, true);
        Show(KeyIcon, false);
        keyTurning_ = true;
        StartRoutine(KeyTurnIE(), "KeyTurnIE");
        if (bs) bs->BasJanitorVoid();
    } else {
        Remark(AblockText::kNeedKey);
    }
}

Routine Ablock::KeyTurnIE() {
    // The routine of TurnKeyIE is handed back as it is, so the zone and the flag's address are
    // looked up once, at the start. The address points into abps, which has to outlive the 2.35 s.
    return TurnKeyIE(JanitorKeyAnimGO, At(SchoolDoorColliders, 0), JanitorDoorHand, abps ? &abps->JanitorDoorPref : nullptr);
}

// A key turning in a locked door: three sounds over 2.35 s, the door's zone away meanwhile;
// then the door is unlocked and opens at the next press.
Routine Ablock::TurnKeyIE(GameObject* anim, GameObject* zone, GameObject* hand, int* unlocked) {
    co_await Wait(0.1);
    Show(zone, false);
    Show(hand, false);
    Play(KeyTurnSound1);
    co_await Wait(0.4);
    Play(KeyTurnSound2);
    co_await Wait(0.15);
    Play(KeyTurnSound3);
    co_await Wait(1.7);
    Show(anim, false);
    Show(zone, true);
    // The door counts as unlocked only at the end. If the routine were cut short, the flag would
    // stay 0 and keyTurning_ would stay set, which blocks both key doors.
    if (unlocked) *unlocked = 1;
    keyTurning_ = false;
}

void Ablock::ClassDoorVoid() {
    if (!abps || keyTurning_) return;
    if (abps->ClassDoorPref == 1) {
        Show(ClassDoorHand, false);
        OpenDoor(ClassDoor, "Do1");
        Play(SchoolDoorSound);
        Show(At(SchoolDoorColliders, 1), false);
        Show(KeyIcon, false);
    } else if (abps->ClassKeyPref == 1) {
        Show(ClassDoorHand, false);
        Show(ClassKeyAnimGO, true);
        Show(KeyIcon, false);
        keyTurning_ = true;
        StartRoutine(KeyTurnIE2(), "KeyTurnIE2");
        if (bs) bs->BasCografyaDersiVoid();
    } else {
        Show(ClassDoorHand, false);
        Remark(AblockText::kNeedKey);
    }
}

Routine Ablock::KeyTurnIE2() {
    return TurnKeyIE(ClassKeyAnimGO, At(SchoolDoorColliders, 1), ClassDoorHand, abps ? &abps->ClassDoorPref : nullptr);
}

void Ablock::ToiletDoorVoid() {
    OpenDoor(ToiletDoor, "Do1");
    Play(SchoolDoorSound);
    Show(At(SchoolDoorColliders, 2), false);
    Show(ToiletDoorHand, false);
}

void Ablock::LokerDoorVoid() {
    Play(LockerDoorSound);
    Show(LokerDoorHand, false);
    if (LokerInt < 1 || LokerInt > int(LockerDoors.size())) return;
    size_t k = size_t(LokerInt - 1);
    Set(LockerDoors[k], "lcd", true);  // a locker's door opens out, towards him
    Show(At(LockerColliders, k), false);
    Show(At(LockerMark, k), false);
}

void Ablock::DrawerVoid() {
    Play(DrawerSound);
    Show(DrawerHand, false);
    if (DrawerInt == 2) {
        Set(Drawer2, "dro", true);
        Show(At(DrawerColliders, 1), false);
        // The tape can be reached once its drawer is out, unless it was taken already.
        if (!abps || abps->TapePref == 0) Show(TapeCollider, true);
    } else if (DrawerInt == 1) {
        Set(Drawer1, "dro", true);
        Show(At(DrawerColliders, 0), false);
    }
}

void Ablock::ToiletCabinDoorVoid() {
    Show(ToiletCabinDoorHand, false);
    if (ToiletCabinInt == 1 || ToiletCabinInt == 2) {
        OpenDoor(ToiletCabinInt == 1 ? ToiletCabinDoors1 : ToiletCabinDoors2, "tdo");
        Play(ToiletCabineSound);
        Show(At(ToiletCabinDoorColliders, size_t(ToiletCabinInt - 1)), false);
    }
}

// ---------------------------------------------------------------- keys, tape, revolver

void Ablock::JanitorKeyVoid() {
    Show(JanitorKeyHand, false);
    Show(JanitorKey, false);
    Show(JanitorKeyZone, false);
    if (abps) abps->JanitorKeyPref = 1;
    // All keys share this one icon and IconText, so picking up a key replaces the caption of the
    // one before.
    Show(KeyIcon, true);
    Caption(IconText, AblockText::kJanitorKeyIcon);
}

void Ablock::ClassKeyVoid() {
    Show(ClassKeyHand, false);
    Show(ClassKey, false);
    Show(ClassKeyZone, false);
    if (abps) abps->ClassKeyPref = 1;
    Show(KeyIcon, true);
    Caption(IconText, AblockText::kClassKeyIcon);
}

void Ablock::BasementKeyVoid() {
    Show(BasementKey, false);
    Show(BasementKeyHand, false);
    if (carlais) carlais->BBlockDoorHedef1 = true;  // Carl goes to the Block B door
    Show(KeyIcon, true);
    Caption(IconText, AblockText::kBasementKeyIcon);
}

void Ablock::TapeHandVoid() {
    Show(TapeHand, false);
    Show(TapeGO, false);
    Show(TapeCollider, false);  // the drawer is empty now
    if (abps) abps->TapePref = 1;
    Show(TapeIcon, true);
    Caption(TapeText, AblockText::kTapeIcon);
}

void Ablock::TvHandVoid() {
    if (!abps) return;
    if (abps->TapePref == 0) {
        Caption(SublitleText, AblockText::kNeedTape);
        return;
    }
    if (leaving_) return;  // the tape is in: one footage
    leaving_ = true;
    Show(TvHand, false);
    Show(SwitchButton, false);
    Show(TapeIcon, false);
    StartRoutine(TvIE(), "TvIE");
}

Routine Ablock::TvIE() {
    co_await Wait(0.1);
    Show(TvHand, false);
    Show(TapeAnimGO, true);
    Show(TvOnGO, true);  // the set comes on with the tape going in
    Play(TapeEnjectSound);
    if (cp1) cp1->cameramanPref = 1;
    if (abps) abps->TvPref = 1;
    if (sgs) sgs->ABlockSavePoz = 0;
    if (efdps) {
        efdps->PLayerBackDoorPositionPref = 0;
        efdps->PLayerBasementDoorPositionPref = 0;
    }
    co_await Wait(4);
    Show(TVGlichGO, true);
    co_await Wait(0.1);
    // The tape commits the story and the player's gear, not the save points: the cleared
    // Block A save stays in memory, and the footage's front door clears it on disk.
    EnableStores(true, false, false);
    // Static, then the tape's picture shows through it before the footage takes over.
    co_await Wait(1.4);
    Show(TvPictureGO, true);
    co_await Wait(1.6);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::SchoolExitor).scene);
}

void Ablock::RevolverHoldVoid() {
    Show(RevolverGO, false);
    Show(RevolverHand, false);
    // Taking the revolver also puts it in the hand, so the view and buttons of the bat and the
    // sawoff go off in the same step. RevolverPref keeps the one on the table hidden at the next
    // start.
    if (gps) {
        Show(gps->RevolverFPS, true);
        Show(gps->RevolverFireButton, true);
        Show(gps->RevolverReloadButton, true);
        Show(gps->BaseballBateFPS, false);
        Show(gps->BaseballBateFireButton, false);
        Show(gps->SawoffFPS, false);
        Show(gps->SawoffFireButton, false);
        Show(gps->SawoffReloadButton, false);
        gps->RevolverPref = 1;
    }
    if (bs) bs->BasRevolverVoid();
}

// The chest's own lock comes with the chess padlock; until then its button only shows.

// ---------------------------------------------------------------- ways out

void Ablock::BBlockDoorVoid() {
    Show(BBlockDoorHand, false);
    if (abps && abps->BBlockDoorPref == 1) {
        if (leaving_) return;
        leaving_ = true;
        StartRoutine(Leave(*this, {Chapter::BBlock, 0.3, 1.0, SchoolDoorSound, [this] { CommitExit(phase() == 2, 0, 0, 1); }},
                           LoadingPanelGO, sesKaynak),
                     "BBlockDoorGecisIE");
    } else {
        Remark(AblockText::kNeedCode);
    }
}

void Ablock::ExitorDoorVoid() {
    if (leaving_) return;
    leaving_ = true;
    ChapterExit exit{Chapter::SchoolExitor, 0.1, 1.0, SchoolDoorSound, [this] {
                         CommitExit(true, 1, 1, 0);
                         if (efdps) efdps->PLayerBasementDoorPositionPref = 0;
                     }};
    exit.settle = 1.0;
    exit.atPanel = [this] {
        Show(ExitorDoorHand, false);
        Show(PasswordWorl, false);
        Show(ExitorDoorColliders, false);
    };
    StartRoutine(Leave(*this, std::move(exit), LoadingPanelGO, sesKaynak), "ExitorDoorIE");
}

// What every way out of Block A commits: the stores, where the yard's back door and Block A's
// arrivals put the player next, and no save point of Block A.
void Ablock::CommitExit(bool withAblock, int backDoor, int ablockExit, int bblockExit) {
    EnableStores(withAblock, true);
    if (efdps) efdps->PLayerBackDoorPositionPref = backDoor;
    if (abps) abps->ABlockExitPosition = ablockExit, abps->BBlockExitPosition = bblockExit;
    if (sgs) sgs->ABlockSavePoz = 0;
}

void Ablock::UpstairKeyPadVoid() {
    if (!abps) return;
    if (abps->UpStairKeyCard == 0) {
        Remark(AblockText::kNeedKeycard);
    } else if (abps->UpStairKeyCard == 1) {
        Show(UpstairKeyCardAnim, true);
        abps->UpStairKeyCard = 2;
        abps->UpStairDoor = 1;
        Show(UpstairKeyCardImage, false);
        StartRoutine(UpstairKeyCardSoundIE(), "UpstairKeyCardSoundIE");
    } else {
        if (SublitleText) SublitleText->text = ".....";
        SubtitleLine::ClearAfter(*this, SublitleText, 5);
    }
}

Routine Ablock::UpstairKeyCardSoundIE() {
    // The sounds come at 0.7, 1.4, 1.85 and 2.3 s after the press; the card animation goes with
    // the third.
    co_await Wait(0.7);
    Play(exitorDoorSound0);
    co_await Wait(0.7);
    Play(exitorDoorSound1);
    co_await Wait(0.45);
    Play(exitorDoorSound2);
    Show(UpstairKeyCardAnim, false);
    co_await Wait(0.45);
    Play(exitorDoorSound3);
}

void Ablock::UpstairDoorVoid() {
    if (!abps) return;
    if (abps->UpStairDoor == 0) {
        Remark(AblockText::kUseKeycard);
    } else if (!leaving_) {
        leaving_ = true;
        ChapterExit exit{Chapter::Upstair, 0.01, 1.0, SchoolDoorSound, [this] {
                             CommitExit(true, 0, 0, 0);
                             if (abps) abps->UpStairKeyCard = 2;
                         }};
        exit.settle = 1.0;
        exit.atPanel = [this] { Show(UpStairDoorHand, false); };
        StartRoutine(Leave(*this, std::move(exit), LoadingPanelGO, sesKaynak), "UpstairDoorIE");
    }
}

Routine Ablock::BlackGhostFalseIE1() {
    co_await Wait(2);
    Show(BlackGhost1, false);
}

Routine Ablock::BlackGhostFalseIE2() {
    co_await Wait(2);
    Show(BlackGhost2, false);
}

// ---------------------------------------------------------------- scene start

Routine Ablock::ablockStartIE() {
    co_await Wait(1.3);
    if (abps) {
        if (phase() == 1) {
            for (GameObject* o : {MermiImage, ChestGO, ChestPadlockGO, Page0GO, Page1GO, SaveGameGO}) Show(o, false);
            for (GameObject* o : AmmosGOs) Show(o, false);
        }
        const AblockPref& a = *abps;
        // The doors the father unlocked stand open, as he left them, and offer no button. The
        // footage was filmed before he came: there they stand closed, to be opened.
        const bool father = phase() != 1;
        if (father && a.JanitorDoorPref == 1) {
            ShowOpen(JanitorDoor, "Do1");
            Show(At(SchoolDoorColliders, 0), false);
        }
        if (father && a.ClassDoorPref == 1) {
            ShowOpen(ClassDoor, "Do1");
            Show(At(SchoolDoorColliders, 1), false);
        }
        if (a.JanitorDoorPref == 1) Show(JanitorKey, false);
        if (a.PadLock == 1) abps->BBlockDoorPref = 1;
        if (a.ClassDoorPref == 1) Show(ClassKey, false);
        if (a.TapePref == 1) {
            for (GameObject* o : {BlackGhostCollider1, BlackGhostCollider2, BlackGhostCollider3, TapeGO}) Show(o, false);
        }
        if (a.MCollider2 == 1) {
            Show(ToiletDoorLongOpenGO, false);
            Show(ToiletDoorNormalOpenGO, true);
        }
        if (a.ClassKeyPref == 1) Show(ClassKey, false);
        if (a.PadLock == 1) {
            Show(Padlock, false);
            Show(PadlockNull, true);
        }
        // A key already taken is not lying in its place any more.
        if (a.JanitorKeyPref == 1) {
            Show(JanitorKey, false);
            Show(JanitorKeyZone, false);
        }
        if (a.ClassKeyPref == 1) Show(ClassKeyZone, false);
    }
    if (gps && gps->RevolverPref == 1) Show(RevolverGO, false);
    co_await Wait(0.01);
    for (Behaviour* b : std::initializer_list<Behaviour*>{abps, cp1, abposis, efdps, sgs, bbps, gps, aps})
        Enable(b, false);
}

Routine Ablock::AblockCamerapref2IE() {
    co_await Wait(3);
    // The counterpart of the PadLock == 1 case in ablockStartIE: in stage 2 an unsolved padlock
    // hangs on the door. The two conditions exclude each other, so a repeated run only sets the
    // same state again.
    if (phase() == 2 && abps && abps->PadLock == 0) {
        Show(Padlock, true);
        Show(PadlockNull, false);
    }
}

void Ablock::AblockCameraPref2Void() { StartRoutine(AblockCamerapref2IE(), "AblockCamerapref2IE"); }

void Ablock::ablockStartVoid() {
    // A call made while abps is still missing does not count as done, so a later call can still
    // restore the icons.
    if (startDone_ || !abps) return;  // the icons are restored once
    startDone_ = true;
    const AblockPref& a = *abps;
    if (a.TapePref == 1 && a.TvPref == 0 && phase() == 0) {
        Show(TapeIcon, true);
        Caption(TapeText, AblockText::kTapeIcon);
    }
    // The keys share one icon and caption, and the last match wins, in the order locker, janitor,
    // basement, class. With the janitor's and the class key both held and unused, the caption
    // names the class key.
    if (bbps && bbps->DressingRoomDoorPref == 1) {
        Show(KeyIcon, true);
        Caption(IconText, AblockText::kLockerKeyIcon);
    }
    // A key shows only while it is held and its door is still locked; once the door's flag is 1
    // the icon is not restored.
    if (a.JanitorDoorPref == 0 && a.JanitorKeyPref == 1) {
        Show(KeyIcon, true);
        Caption(IconText, AblockText::kJanitorKeyIcon);
    }
    if (efdps && efdps->BasementKeyPref == 1 && efdps->BasementDoorPref == 0) {
        Show(KeyIcon, true);
        Caption(IconText, AblockText::kBasementKeyIcon);
    }
    if (a.ClassDoorPref == 0 && a.ClassKeyPref == 1) {
        Show(KeyIcon, true);
        Caption(IconText, AblockText::kClassKeyIcon);
    }
    if (a.UpStairKeyCard == 1) {
        Show(UpstairKeyCardImage, true);
        Caption(UpstairKeyIconText, AblockText::kKeycardIcon);
    }
    if (phase() == 2) {
        Show(PasswordWorl, true);
        Caption(PasswordWorlText, AblockText::kPasswordWall);
    }
    if (phase() == 1) {
        Show(ExitDoorColider, false);
        Show(MermiImage, false);
    }
}

void Ablock::ABlockSublitleCameraPrefVoid() {
    if (phase() == 2) StartRoutine(ABlockSublitleCameraPref2IE(), "ABlockSublitleCameraPref2IE");
}

Routine Ablock::ABlockSublitleCameraPref2IE() {
    co_await Wait(2);
    // The stage is checked again after the wait, and sublitcm is set before the next one, so a
    // second call during the 6.5 s does not repeat the line.
    if (phase() == 2 && abps && abps->sublitcm == 0) {
        if (SublitleImage) SublitleImage->color = SublitleImageColorTrue;
        Caption(SublitleText, AblockText::kWhatWasThat);
        abps->sublitcm = 1;
        co_await Wait(6.5);
        if (SublitleImage) SublitleImage->color = SublitleImageColorFalse;
        if (SublitleText) SublitleText->text.clear();
    }
}

}  // namespace nl
