#include "game/chapters/exitor/Exitor.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/chapters/ChapterExit.h"
#include "game/meta/Basarimlar.h"
#include "game/player/CharacterControl.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/ExitorPosition.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilNumber.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/DoorLabelText.h"
#include "game/text/ExitorText.h"

namespace nl {

namespace {

// The digit keys outside the code, by their zones, in the order OtherButton tests their flags.
constexpr std::pair<const char*, bool Exitor::*> kWrongKeys[] = {
    {"Door4", &Exitor::w1}, {"Door5", &Exitor::w2}, {"Door6", &Exitor::w3}, {"Door7", &Exitor::w5},
    {"Door8", &Exitor::w7}, {"Door9", &Exitor::w9}, {"Door14", &Exitor::w0},
};
constexpr const char* kWrongDigits[] = {"1", "2", "3", "5", "7", "9", "0"};

bool IsKeypadZone(const std::string& tag) {
    if (tag == "Door1" || tag == "Door2" || tag == "Door3" || tag == "Respawn" || tag == "Finish" || tag == "Sun")
        return true;
    for (const auto& [t, flag] : kWrongKeys)
        if (tag == t) return true;
    return false;
}

void Set(Animator* a, const std::string& name, bool v) {
    if (a) a->SetBool(name, v);
}

void On(Behaviour* b, bool on) {
    if (b) b->enabled = on;
}

constexpr float kKeypadSensitivity = 0.1f;  // look sensitivity while aiming at a key
constexpr float kZoneLeftSensitivity = 0.3f;

}  // namespace

void Exitor::Start() { StartRoutine(StartsPeref(), "StartsPeref"); }

// ---------------------------------------------------------------- helpers

void Exitor::Play(const AudioClip* clip) {
    if (Seskaynak && clip) Seskaynak->PlayOneShot(clip);
}

void Exitor::Remark(const Msg& msg) { SubtitleLine::Say(*this, SublitleText, dns, msg, 5); }

void Exitor::Label(const Msg& msg) {
    if (dns) dns->Apply(ActionText, msg);
}

void Exitor::HideActionButtons() {
    for (GameObject* b : {ExitorDoorHand, FrontDoorHand, BasementDoorHand, BackDoorHand, Keypad4Hand, Keypad8Hand,
                          Keypad6Hand, KeypadWrongHand, KeypadRedHand, KeypadGreenHand, ChestHand, End4Hand})
        Show(b, false);
}

// While Milena is seen the player walks slowly; each of her routines ends by setting the
// yard's walking speed, which is slower than the street's.
void Exitor::SlowWalk() {
    if (CCS) CCS->walkingSpeed = kMilenaSpeed;
}

void Exitor::NormalWalk() {
    if (CCS) CCS->walkingSpeed = kYardSpeed;
}

// ---------------------------------------------------------------- scene start

Routine Exitor::StartsPeref() {
    co_await Wait(1.3);
    const int phase = cps ? cps->cameramanPref : 0;
    if (efdp && efdp->MilenaWalkPref == 1) Show(MilenaSitCollider, false);
    if (phase == 0) {
        Show(FrontDoorCameraCollider, false);
        Show(FrontDoorNormalCollider, true);
    }
    if (phase == 1) {
        for (GameObject* o : {ChestGO, ChestPadlockGO, Ammo0, Ammo1, RevolverGold, SaveGameGO, Page0GO, Page1GO, MermiImage})
            Show(o, false);
    }
    if (phase == 2) Show(end4Collider, true);
    if (efdp && efdp->BackrDoorPref == 1) {
        Show(Keypadnull, true);
        Show(Keypad, false);
        Show(PadLockMark, false);
        backdordoorbool = true;
    }
    if (efdp && efdp->BasementKeyPref == 1 && efdp->BasementDoorPref == 0) {
        Show(KeyIcon, true);
        if (dns) dns->Apply(IconText, ExitorText::kBasementKeyIcon);
    }
    if (bbps && bbps->DressingRoomDoorPref == 1) {
        Show(KeyIcon, true);
        if (dns) dns->Apply(IconText, ExitorText::kLockerKeyIcon);
    }
    for (Behaviour* b : std::initializer_list<Behaviour*>{efdp, cps, eps, sgs, bbps, apps, gps}) On(b, false);
}

// ---------------------------------------------------------------- zones

void Exitor::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    if (IsKeypadZone(t)) return;  // the keypad's keys answer the aim, not the body
    if (endBegun_) return;
    if (t == "Door11") Show(FrontDoorHand, true);
    if (t == "Door12") Show(BasementDoorHand, !keyTurning_), Label(kBasementDoorLabel);
    if (t == "Door13") Show(BackDoorHand, true), Label(kBackDoorEntryLabel);
    if (t == "Door10" && !GateDoorBool) Show(ExitorDoorHand, true);
    if (t == "Door15") {
        Show(MilenaWalkGO, true);
        Show(MilenaWalkAnimCollider, true);
        if (efdp) efdp->MilenaWalkPref = 1;
    }
    // Her walk across plays once, though its zone stays until she is gone.
    if (t == "Door17" && !walkStarted_) {
        walkStarted_ = true;
        Set(MilenaWalkAnim, "mw", true);
        Set(MilenaWalkPerantAnim, "mwp", true);
        Show(MilenaWalkColliders, false);
        StartRoutine(MilenaWalkIE(), "MilenaWalkIE");
    }
    // She sits down and sings once; her leaving by herself is timed from then.
    if (t == "Door18" && !MelinaSignBool) {
        Show(MilenaSitGO, true);
        Show(MilenaSingSound, true);
        Show(MilenaSitFalseCollider, true);
        MelinaSignBool = true;
        if (efdp) efdp->MilenaWalkPref = 1;
        StartRoutine(MilenaSit2IE(), "MilenaSit2IE");
    }
    if (t == "Door19" && !sitEnded_) {
        sitEnded_ = true;
        Show(MilenaSitCollider, false);
        Show(MilenaSitFalseCollider, false);
        SlowWalk();
        StartRoutine(MilenaSitIE(), "MilenaSitIE");
    }
    if (t == "end4") Show(End4Hand, true);
    if (t == "chest") Show(ChestHand, true);
}

// Leaving a zone hides every button; the reach also brushes walls, which are not zones.
void Exitor::OnTriggerExit(Collider& other) {
    if (!other.isTrigger || IsKeypadZone(other.tag())) return;
    HideActionButtons();
    if (ActionText) ActionText->text.clear();
    if (mss) mss->SensivityPref = kZoneLeftSensitivity;
}

void Exitor::Aiming(bool on) {
    Show(Cross[0], !on);
    Show(Cross[1], on);
}

void Exitor::ClearWrongFlags() {
    for (const auto& [t, flag] : kWrongKeys) this->*flag = false;
}

void Exitor::KeypadStay(const std::string& t) {
    if (!IsKeypadZone(t) || endBegun_) return;
    if (mss) mss->SensivityPref = kKeypadSensitivity;
    Aiming(true);
    // One key is aimed at at a time: its button alone shows, so a key the view brushed on
    // its way never covers it.
    auto key = [this](GameObject* hand) {
        for (GameObject* b : {Keypad4Hand, Keypad8Hand, Keypad6Hand, KeypadWrongHand, KeypadRedHand, KeypadGreenHand})
            Show(b, b == hand);
    };
    if (t == "Door1") key(Keypad4Hand);
    if (t == "Door2") key(Keypad8Hand);
    if (t == "Door3") key(Keypad6Hand);
    for (const auto& [tag, flag] : kWrongKeys) {
        if (t != tag) continue;
        key(KeypadWrongHand);
        this->*flag = true;
    }
    if (t == "Respawn") key(KeypadRedHand);
    if (t == "Finish") key(KeypadGreenHand);
}

// Between two keys the aim stays on the keypad's face: the slow look and the aiming
// crosshair go only when it leaves the face, so the view does not jolt from key to key.
void Exitor::KeypadExit(const std::string& t) {
    if (!IsKeypadZone(t)) return;
    HideActionButtons();
    if (ActionText) ActionText->text.clear();
    ClearWrongFlags();
    if (t != "Sun") return;
    if (mss) mss->SensivityPref = kZoneLeftSensitivity;
    Aiming(false);
}

// ---------------------------------------------------------------- the gate

// The gate opens once. Its panels stop barring the way whenever it is opened: in the
// footage Milena's walk is long done, and the gate must still let the player through.
void Exitor::ExitorDoorVoid() {
    if (!GateDoorBool) {
        Play(GateDoorSound);
        Set(GateDoorAnim, "go", true);
        GateDoorBool = true;
    }
    for (Collider* c : GateDoorCollider)
        if (c) c->enabled = false;
    Show(ExitorDoorHand, false);
    if (efdp && efdp->MilenaWalkPref == 1) return;
    if (!MelinaSignBool) Show(MilenaWalkColliders, true);
}

// ---------------------------------------------------------------- Milena

Routine Exitor::MilenaWalkIE() {
    co_await Wait(0.001);
    SlowWalk();
    co_await Wait(2.7);
    Show(MilenaWalkGO, false);
    co_await Wait(2);
    NormalWalk();
    Show(MilenaWalkAnimCollider, false);
}

Routine Exitor::MilenaSitIE() {
    co_await Wait(0.1);
    Set(MilenaSitAnim, "ms", true);
    Set(MilenaSitPerantAnim, "msp", true);
    MilenaGetsUp();
    co_await Wait(1);
    Set(MilenaSitAnim, "ms", false);
    co_await Wait(2);
    NormalWalk();
    Show(MilenaSitGO, false);
    Show(MilenaSingSound, false);
}

// She leaves by herself 30 s after sitting down. Its steps run even when she was walked up
// to and is gone already: the player is slowed once more for their 3 s.
Routine Exitor::MilenaSit2IE() {
    co_await Wait(30);
    sitEnded_ = true;
    SlowWalk();
    Show(MilenaSitCollider, false);
    Show(MilenaSitFalseCollider, false);
    Set(MilenaSitAnim, "ms", true);
    Set(MilenaSitPerantAnim, "msp", true);
    MilenaGetsUp();
    co_await Wait(1);
    Set(MilenaSitAnim, "ms", false);
    co_await Wait(2);
    NormalWalk();
    Show(MilenaSitGO, false);
    Show(MilenaSingSound, false);
}

// She stops singing, stands and walks off the bench as its slide carries her away.
void Exitor::MilenaGetsUp() {
    if (!MilenaSitAnim) return;
    MilenaSitAnim->SetBool("sit", false);
    MilenaSitAnim->SetFloat("hiz", kMilenaLeavePace);
}

// ---------------------------------------------------------------- the doors

void Exitor::FrontDoorVoid() {
    Play(ClosedDoorSound);
    Remark(ExitorText::kLockedFront);
}

void Exitor::BackDoorVoid() {
    if (leaving_) return;
    if (backdordoorbool) {
        leaving_ = true;
        HideActionButtons();
        ChapterExit exit{Chapter::ABlock, 0.01, 1.5, BackDoorSound, [this] {
                             EnableStores(true);
                             if (efdp) efdp->PLayerBackDoorPositionPref = 1, efdp->PLayerBasementDoorPositionPref = 0;
                         }};
        exit.settle = 0.5;
        StartRoutine(Leave(*this, std::move(exit), LOadingPanelGO, Seskaynak), "BackDoorInsideIE");
        return;
    }
    backdordoorSoruIsaretibool = true;
    Play(ClosedDoorSound);
    Remark(ExitorText::kNeedCode);
}

// The stores every way out commits; the back door also commits the story phase.
void Exitor::EnableStores(bool withCamera) {
    if (withCamera) On(cps, true);
    for (Behaviour* b : std::initializer_list<Behaviour*>{efdp, aps, gps, pphs, apps, sgs, pss, ms, mss, bs}) On(b, true);
    if (sgs) sgs->ExitorSavePoz = 0;
}


void Exitor::BasementDoorVoid() {
    if (leaving_ || keyTurning_) return;
    if (!efdp || efdp->BasementKeyPref == 0) {
        Play(ClosedDoorSound);
        Remark(ExitorText::kNeedKey);
        return;
    }
    if (efdp->BasementDoorPref == 1) {
        leaving_ = true;
        HideActionButtons();
        // Where he will come up again is set as the stores switch on.
        ChapterExit exit{Chapter::Basement1, 0.1, 1.5, BasementDoorSound, [this] {
                             if (efdp) efdp->PLayerBackDoorPositionPref = 0, efdp->PLayerBasementDoorPositionPref = 1;
                             EnableStores(false);
                         }};
        exit.settle = 1.0;
        StartRoutine(Leave(*this, std::move(exit), LOadingPanelGO, Seskaynak), "BasementDoorIE");
    } else {
        keyTurning_ = true;
        StartRoutine(BasementKeyIE(), "BasementKeyIE");
    }
}

Routine Exitor::BasementKeyIE() {
    co_await Wait(0.1);
    if (BasementDoorCollider) BasementDoorCollider->enabled = false;
    Show(BasementKeyAnimGO, true);
    Show(BasementDoorHand, false);
    Show(KeyIcon, false);
    co_await Wait(0.35);
    Play(KeyTurnSound);
    co_await Wait(2);
    // The door's zone shows its button again while the player stands in it: one who walked
    // off while the key turned finds no button left on screen far from the door.
    if (BasementDoorCollider) BasementDoorCollider->enabled = true;
    Show(BasementKeyAnimGO, false);
    if (efdp) efdp->BasementDoorPref = 1;
    keyTurning_ = false;
}


// ---------------------------------------------------------------- the give-up ending

void Exitor::End4void() {
    if (endBegun_ || leaving_) return;  // the ending plays once, and not on the way out
    endBegun_ = true;
    HideActionButtons();
    StartRoutine(End4IE(), "End4IE");
}

Routine Exitor::End4IE() {
    co_await Wait(0.1);
    On(ep, true);
    On(bs, true);
    if (ep) ep->AltEnd2Pref = 1;
    if (CCS) CCS->enabled = false;
    if (bs) bs->BasEndFourVoid();
    for (size_t i = 0; i < 17 && i < UIgo.size(); ++i) Show(UIgo[i], false);
    // Nothing else may commit now: the save point's zone goes with the ending.
    Show(SaveGameGO, false);
    if (dns) dns->Apply(SublitleText, ExitorText::kGiveUp);
    co_await Wait(8);
    if (SublitleText) SublitleText->text.clear();
    Show(CreditPanel, true);
    On(ep, false);
    On(bs, false);
    co_await Wait(7.6);
    Show(CreditMainMenu, true);
    if (ep) {
        if (ep->BadEndPref == 0) Show(CreditBadKilit, true);
        if (ep->GoodEndPref == 0) Show(CreditGoodKilit, true);
        if (ep->AltEnd1Pref == 0) Show(CreditAlt1Kilit, true);
        if (ep->AltEnd2Pref == 0) Show(CreditAlt2Kilit, true);
    }
    co_await Wait(0.5);
    for (Button* b : CreditLinkButtons)
        if (b) b->interactable = true;
}

void Exitor::Youtubevoid() { platform().OpenURL(youtubeLink); }
void Exitor::Instagramvoid() { platform().OpenURL(InstagramLink); }

// ---------------------------------------------------------------- the keypad

void Exitor::KeypadTouched() { backdordoorSoruIsaretibool = true; }

void Exitor::CountPress() {
    if (!entry.Count()) {
        Show(ScGO[size_t(entry.Scint - 1)], true);
        return;
    }
    Show(ScGO[2], true);
    StartRoutine(enterIE(), "enterIE");
}

void Exitor::CodeKey(const char* anim, int place) {
    KeypadTouched();
    Set(padlockAnim, anim, true);
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
    CountPress();
    entry.CodeKey(place);
    if (KeypadSound && beepSound) KeypadSound->PlayOneShot(beepSound);
}

void Exitor::dortButtonvoid() { CodeKey("k4", 1); }
void Exitor::sekizButtonvoid() { CodeKey("k8", 2); }
void Exitor::altiButtonvoid() { CodeKey("k6", 3); }

void Exitor::OtherButton() {
    KeypadTouched();
    entry.OtherKey();
    if (KeypadSound && beepSound) KeypadSound->PlayOneShot(beepSound);
    for (size_t i = 0; i < std::size(kWrongKeys); ++i) {
        if (!(this->*kWrongKeys[i].second)) continue;
        Set(padlockAnim, std::string("k") + kWrongDigits[i], true);
        break;
    }
    CountPress();
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
}

void Exitor::EnterVoid() {
    if (backdordoorbool) return;  // accepted already: the automatic test of a late press finds it open
    KeypadTouched();
    Set(padlockAnim, "kgreen", true);
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
    for (GameObject* mark : ScGO) Show(mark, false);
    AudioSource* src = KeypadSound ? KeypadSound : Seskaynak;
    if (!entry.Enter()) {
        if (src && passwordWrongSound) src->PlayOneShot(passwordWrongSound);
        StartRoutine(FlashIE(FlashRed), "FlashIE");
        return;
    }
    if (src && passwordTrueSound) src->PlayOneShot(passwordTrueSound);
    StartRoutine(ExitorDoorOpenSoundIE(), "ExitorDoorOpenSoundIE");
    StartRoutine(FlashIE(FlashGreen), "FlashIE");
    Show(Keypad, false);
    Show(Keypadnull, true);
    Show(PadLockMark, false);
    for (GameObject* hand : {Keypad4Hand, Keypad8Hand, Keypad6Hand, KeypadWrongHand, KeypadRedHand, KeypadGreenHand})
        Show(hand, false);
    Aiming(false);
    if (mss) mss->SensivityPref = kZoneLeftSensitivity;
    if (efdp) {
        efdp->BackrDoorPref = 1;
        efdp->MilenaWalkPref = 1;
    }
    backdordoorbool = true;
    if (bs) bs->BasSifreCozucu();
}

void Exitor::PasswordPanelOffVoid() {
    KeypadTouched();
    entry.Clear();
    Set(padlockAnim, "kred", true);
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
    for (GameObject* mark : ScGO) Show(mark, false);
    if (KeypadSound && beepSound) KeypadSound->PlayOneShot(beepSound);
}

Routine Exitor::enterIE() {
    return entry.EnterIE([this] { EnterVoid(); });
}

Routine Exitor::PasswordAnimIE() {
    return entry.KeysUpIE(padlockAnim, [this] { ClearWrongFlags(); });
}

Routine Exitor::ExitorDoorOpenSoundIE() {
    return entry.DoorSoundsIE([this](const AudioClip* c) { Play(c); },
                                     {exitorDoorSound1, exitorDoorSound2, exitorDoorSound3});
}

Routine Exitor::FlashIE(GameObject* flash) {
    return entry.FlashIE(flash);
}

}  // namespace nl
