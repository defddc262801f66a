/*
 * Turns what the aim collider touches into hand buttons, and presses of those buttons into an
 * entry. OnTriggerStay shows the button for the zone and, for a digit outside the code, sets its
 * flag; the press handlers move the key, count the press and record it in `entry`. The third press
 * starts enterIE, which ends in EnterVoid, the same test the green key calls. Acceptance swaps the
 * keypads and writes the progress store; refusal leaves an empty entry for the next try.
 */
#include "game/puzzles/PadlockPassword.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/progress/AblockPref.h"
#include "game/shell/DilNumber.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/KeypadText.h"

namespace nl {

namespace {

// The digit keys outside the code, in the order OtherButton tests their flags.
constexpr std::pair<const char*, bool PadlockPassword::*> kWrongKeys[] = {
    {"1", &PadlockPassword::w1}, {"2", &PadlockPassword::w2}, {"4", &PadlockPassword::w4}, {"6", &PadlockPassword::w6},
    {"8", &PadlockPassword::w8}, {"9", &PadlockPassword::w9}, {"0", &PadlockPassword::w0},
};

// Leaves out "Nesne1" and foreign tags, so an exit from those does not touch the crosshair or the
// flags.
bool IsKeypadZone(const std::string& tag) {
    if (tag == "3" || tag == "5" || tag == "7" || tag == "exit" || tag == "enter" || tag == "Sun") return true;
    for (const auto& [t, flag] : kWrongKeys)
        if (tag == t) return true;
    return false;
}

void SetBool(Animator* a, const std::string& name, bool v) {
    if (a) a->SetBool(name, v);
}

}  // namespace

void PadlockPassword::Play(const AudioClip* clip) {
    if (Seskaynak && clip) Seskaynak->PlayOneShot(clip);
}

void PadlockPassword::Aiming(bool on) {
    Show(Cross[0], !on);
    Show(Cross[1], on);
}

void PadlockPassword::ClearWrongFlags() {
    for (const auto& [t, flag] : kWrongKeys) this->*flag = false;
}

void PadlockPassword::OnTriggerStay(Collider& other) {
    const std::string& tag = other.tag();
    if (tag == "3") Show(Keypad3Hand, true), Aiming(true);
    if (tag == "5") Show(Keypad5Hand, true), Aiming(true);
    if (tag == "7") Show(Keypad7Hand, true), Aiming(true);
    for (const auto& [t, flag] : kWrongKeys) {
        if (tag != t) continue;
        Show(KeypadWrongHand, true);
        Aiming(true);
        // Set again for as long as the aim stays in the zone, because PasswordAnimIE clears it 0.3
        // s after a press.
        this->*flag = true;
    }
    if (tag == "exit") Show(KeypadRedHand, true), Aiming(true);
    if (tag == "enter") Show(KeypadGreenHand, true), Aiming(true);
    if (tag == "Sun") Aiming(true);
    if (tag == "Nesne1") Show(PadlockNullHand, true);
}

void PadlockPassword::OnTriggerExit(Collider& other) {
    // All the hands go, whichever zone was left; the next OnTriggerStay brings back the one for a
    // zone still touched.
    for (GameObject* hand : {Keypad3Hand, Keypad5Hand, Keypad7Hand, KeypadWrongHand, KeypadRedHand, KeypadGreenHand,
                             PadlockNullHand})
        Show(hand, false);
    if (IsKeypadZone(other.tag())) {
        Aiming(false);
        ClearWrongFlags();
    }
}

void PadlockPassword::CountPress() {
    if (!entry.Count()) {
        // Count returned false, so Scint is 1 or 2 and the index 0 or 1.
        Show(ScGO[size_t(entry.Scint - 1)], true);
        return;
    }
    Show(ScGO[2], true);
    StartRoutine(enterIE(), "enterIE");
}

void PadlockPassword::CodeKey(const char* anim, int place) {
    SetBool(padlockAnim, anim, true);
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
    // The third press starts the test here before its own place is recorded; the half-second wait
    // in EnterIE lets the next line set the last mark first.
    CountPress();
    entry.CodeKey(place);
    Play(beepSound);
}

// The numbers are places in the code. Other code digits would also need changes to the tags in
// OnTriggerStay and IsKeypadZone and to kWrongKeys.
void PadlockPassword::ucButtonvoid() { CodeKey("k3", 1); }
void PadlockPassword::besButtonvoid() { CodeKey("k5", 2); }
void PadlockPassword::yediButtonvoid() { CodeKey("k7", 3); }

void PadlockPassword::OtherButton() {
    entry.OtherKey();
    Play(beepSound);
    for (const auto& [t, flag] : kWrongKeys) {
        // The shared button does not say which digit it stands for, so the flag picks the cap to
        // press; with none set the press still counts as wrong.
        if (!(this->*flag)) continue;
        SetBool(padlockAnim, std::string("k") + t, true);
        break;
    }
    CountPress();
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
}

void PadlockPassword::EnterVoid() {
    SetBool(padlockAnim, "kgreen", true);
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
    for (GameObject* mark : ScGO) Show(mark, false);
    if (!entry.Enter()) {
        Play(passwordWrongSound);
        StartRoutine(FlashIE(FlashRed), "FlashIE");
        return;
    }
    Play(passwordTrueSound);
    StartRoutine(ExitorDoorOpenSoundIE(), "ExitorDoorOpenSoundIE");
    StartRoutine(FlashIE(FlashGreen), "FlashIE");
    Show(Keypad, false);
    Show(Keypadnull, true);
    Show(PadLockMark, false);
    if (abps) {
        // PadlockNullVOid reads PadLock back to choose its remark.
        abps->PadLock = 1;
        abps->BBlockDoorPref = 1;
    }
    Show(Passwordwordl, false);
    // Hidden at once, without waiting for an exit from the zones that just went with the keypad.
    for (GameObject* hand : {Keypad3Hand, Keypad5Hand, Keypad7Hand, KeypadWrongHand, KeypadRedHand, KeypadGreenHand})
        Show(hand, false);
}

void PadlockPassword::PasswordPanelOffVoid() {
    entry.Clear();
    SetBool(padlockAnim, "kred", true);
    StartRoutine(PasswordAnimIE(), "PasswordAnimIE");
    for (GameObject* mark : ScGO) Show(mark, false);
    Play(beepSound);
}

void PadlockPassword::PadlockNullVOid() {
    Show(PadlockNullHand, false);
    SubtitleLine::Say(*this, SublitleText, dns, abps && abps->PadLock == 1 ? kKeypadPasswordEntered : kKeypadNoPassword, 7);
}

Routine PadlockPassword::enterIE() {
    // The coroutine runs on `entry` and the callback holds `this`, so the behaviour must outlive
    // the wait.
    return entry.EnterIE([this] { EnterVoid(); });
}

Routine PadlockPassword::PasswordAnimIE() {
    return entry.KeysUpIE(padlockAnim, [this] { ClearWrongFlags(); });
}

Routine PadlockPassword::ExitorDoorOpenSoundIE() {
    return entry.DoorSoundsIE([this](const AudioClip* c) { Play(c); },
                                     {exitorDoorSound1, exitorDoorSound2, exitorDoorSound3});
}


Routine PadlockPassword::FlashIE(GameObject* flash) {
    return entry.FlashIE(flash);
}

}  // namespace nl
