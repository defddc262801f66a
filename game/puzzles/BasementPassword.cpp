/*
 * Turns the key the player aims at into a typed digit, and a typed code into an opened cell. The
 * trigger callbacks keep one selection flag up; PasswordButtonVoid spends it and either types a
 * digit, clears the screen or tests the entry. A typed digit reaches the screen and pas1w only
 * after a short delay, in passwordScreenIE, which finds its position from pasint. Green compares
 * pas1w with kCells, records the door in PassDoorsPref and starts the creature's release.
 */
#include "game/puzzles/BasementPassword.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "game/meta/Basarimlar.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/PassDoorsPref.h"
#include "game/shell/MouseSensivity.h"

namespace nl {

namespace {

constexpr float kKeypadSensitivity = 0.05f;  // slow looking while a key is aimed at
constexpr float kLeftSensitivity = 0.3f;     // what leaving any zone sets

void Beep(AudioSource* s, const AudioClip* c) {
    if (s && c) s->PlayOneShot(c);
}

}  // namespace

// A row's index is also its creature's index in CreatureGO, so moving a row without its creature
// would let out the wrong one. The member pointers let a single loop serve the five doors.
const std::array<BasementPassword::Cell, 5> BasementPassword::kCells{{
    {{3, 2, 0}, &BasementPassword::Door320, &PassDoorsPref::Door320},
    {{2, 0, 3}, &BasementPassword::Door203, &PassDoorsPref::Door203},
    {{3, 0, 3}, &BasementPassword::Door303, &PassDoorsPref::Door303},
    {{0, 2, 3}, &BasementPassword::Door023, &PassDoorsPref::Door023},
    {{0, 3, 2}, &BasementPassword::Door032, &PassDoorsPref::Door032},
}};

void BasementPassword::Start() { StartRoutine(StartFalseIe(), "StartFalseIe"); }

Routine BasementPassword::StartFalseIe() {
    co_await Wait(1.0);
    // The list needs one element type, hence the casts to Behaviour*. These stores stay enabled
    // for the first second of the scene.
    for (Behaviour* b : {static_cast<Behaviour*>(bbps), static_cast<Behaviour*>(efdps), static_cast<Behaviour*>(bps)})
        Enable(b, false);
    // CabinetKeyVoid sets this to 1, so a key already taken doesn't lie there again.
    if (bbps && bbps->CabinetKeyPref == 1) Show(cabinkeyGO, false);
}

// ---------------------------------------------------------------- zones

void BasementPassword::OnTriggerStay(Collider& other) {
    static constexpr std::pair<const char*, bool BasementPassword::*> kKeys[] = {
        {"Door2", &BasementPassword::BirBool},  {"Door3", &BasementPassword::IkiBool},
        {"Door4", &BasementPassword::UCBool},   {"Door5", &BasementPassword::SifirBool},
        {"Door6", &BasementPassword::RedBool},  {"Door7", &BasementPassword::GreenBool},
    };
    const std::string& t = other.tag();
    for (auto [tag, flag] : kKeys) {
        if (t != tag) continue;
        // Lowering the six flags first leaves a single key selected; with the aim in two zones,
        // the last callback wins.
        for (auto [_, f] : kKeys) this->*f = false;
        this->*flag = true;
        Show(PasswordButtonHand, true);
        Show(CroosHair[0], false);
        Show(CroosHair[1], true);
        if (mss) mss->SensivityPref = kKeypadSensitivity;
    }
    // A key already taken is inactive, so its button doesn't come back.
    if (t == "Door8" && cabinkeyGO && cabinkeyGO->activeSelf()) Show(cabinKeyHand, true);
}

void BasementPassword::OnTriggerExit(Collider& other) {
    // The aim runs through the rooms' streaming zones too: only leaving the keypad's keys,
    // the cabinet key or the untagged area round them counts.
    static constexpr const char* kOwn[] = {"Door2", "Door3", "Door4", "Door5", "Door6", "Door7", "Door8", "Untagged"};
    bool own = false;
    for (const char* t : kOwn) own = own || other.tag() == t;
    if (!own) return;
    BirBool = IkiBool = UCBool = SifirBool = RedBool = GreenBool = false;
    Show(PasswordButtonHand, false);
    Show(cabinKeyHand, false);
    if (mss) mss->SensivityPref = kLeftSensitivity;
    // Going from one key to another keeps the keypad's crosshair; only leaving the untagged area
    // brings back the normal one.
    if (other.tag() == "Untagged") {
        Show(CroosHair[0], true);
        Show(CroosHair[1], false);
    }
}

// ---------------------------------------------------------------- the keys

void BasementPassword::Digit(const char* param, bool BasementPassword::*selected, bool BasementPassword::*shown,
                             bool BasementPassword::*stored) {
    if (PasswordAnimator) PasswordAnimator->SetBool(param, true);
    // A press spends the selection. While the aim stays in the key's zone, OnTriggerStay raises it
    // again, so the same digit can be typed twice.
    this->*selected = false;
    this->*shown = true;
    this->*stored = true;
    Beep(Seskaynak, BeepSound);
    // Counted before the routine starts, because passwordScreenIE takes the digit's position from
    // this number: the first digit makes it 1, which is position 0.
    ++pasint;
    StartRoutine(AnimatorButtonFalseIe(), "AnimatorButtonFalseIe");
    StartRoutine(passwordScreenIE(), "passwordScreenIE");
}

void BasementPassword::ClearScreen() {
    for (auto* screen : {&TvSecreenNumber1, &TvSecreenNumber2, &TvSecreenNumber3})
        for (GameObject* g : *screen) Show(g, false);
}

// Does nothing when no key is selected. At most one flag is up after OnTriggerStay, so the order
// of these tests doesn't decide between keys.
void BasementPassword::PasswordButtonVoid() {
    if (BirBool) return Digit("birb", &BasementPassword::BirBool, &BasementPassword::birpas, &BasementPassword::birtr);
    if (IkiBool) return Digit("ikib", &BasementPassword::IkiBool, &BasementPassword::ikipas, &BasementPassword::ikitr);
    if (UCBool) return Digit("ucb", &BasementPassword::UCBool, &BasementPassword::ucpas, &BasementPassword::uctr);
    if (SifirBool)
        return Digit("sifirb", &BasementPassword::SifirBool, &BasementPassword::sifirpas, &BasementPassword::sifirtr);
    if (RedBool) {
        if (PasswordAnimator) PasswordAnimator->SetBool("redb", true);
        RedBool = false;
        Beep(Seskaynak, BeepSound);
        // The next digit counts as the first again and goes to position 0.
        pasint = 0;
        ClearScreen();
        StartRoutine(AnimatorButtonFalseIe(), "AnimatorButtonFalseIe");
        return;
    }
    if (GreenBool) {
        if (PasswordAnimator) PasswordAnimator->SetBool("greenb", true);
        GreenBool = false;
        Beep(Seskaynak, BeepSound);
        pasint = 0;
        for (int i = 0; i < int(kCells.size()); ++i) {
            const Cell& c = kCells[size_t(i)];
            // Skips doors already open. With the entry 2, 0, 3 the row 3, 2, 0 fails and the next
            // one matches, if Door203 is still 0. The codes differ, so one press opens one door at
            // most.
            if (!pdps || pdps->*c.opened != 0 || pas1w != c.code) continue;
            if (Animator* door = this->*c.door) door->SetBool("pdo", true);
            Beep(Seskaynak, JailDoorSound);
            Beep(Seskaynak, JailDoorSound2);
            // Set at once, not after the creature's delay, so a second green press with the same
            // code can't start another release.
            pdps->*c.opened = 1;
            // The cell whose door opened lets its creature out, whatever is typed meanwhile.
            StartRoutine(CreatureTrueIE(i), "CreatureTrueIE");
        }
        // A digit typed under 0.2 seconds before green finds pasint at 0 and isn't stored.
        // Dropping its flag here keeps it from being taken for the next digit typed.
        birtr = birtr2 = ikitr = uctr = sifirtr = false;
        ClearScreen();
        StartRoutine(AnimatorButtonFalseIe(), "AnimatorButtonFalseIe");
    }
}

Routine BasementPassword::passwordScreenIE() {
    co_await Wait(0.2);
    if (pasint >= 1) {
        // pasint 1 gives position 0, 2 gives 1, and 3 or more gives 2, so a fourth digit
        // overwrites the third in pas1w.
        const size_t pos = size_t(pasint >= 3 ? 2 : pasint - 1);
        std::array<GameObject*, 4>& screen = pos == 0 ? TvSecreenNumber1 : pos == 1 ? TvSecreenNumber2 : TvSecreenNumber3;
        if (sifirpas) Show(screen[0], true);
        else if (birpas) Show(screen[1], true);
        else if (ikipas) Show(screen[2], true);
        else if (ucpas) Show(screen[3], true);
        // The figure and the stored digit have separate flags: the group above picks what is
        // shown, this one what green will compare.
        if (sifirtr) pas1w[pos] = 0;
        else if (birtr) pas1w[pos] = 1;
        else if (ikitr) pas1w[pos] = 2;
        else if (uctr) pas1w[pos] = 3;
        sifirtr = birtr = ikitr = uctr = false;
    }
    sifirpas = birpas = ikipas = ucpas = false;
}

Routine BasementPassword::AnimatorButtonFalseIe() {
    co_await Wait(0.6);
    if (!PasswordAnimator) co_return;
    // Lowers the six bools together, so one routine serves whichever key was pressed.
    for (const char* p : {"birb", "ikib", "ucb", "sifirb", "redb", "greenb"}) PasswordAnimator->SetBool(p, false);
}

Routine BasementPassword::CreatureTrueIE(int cell) {
    co_await Wait(2.0);
    // cell comes from the loop over kCells and so lies between 0 and 4, within CreatureGO.
    Show(CreatureGO[size_t(cell)], true);
    if (bs) bs->CountCreatureCellOpened();
}

// ---------------------------------------------------------------- the cabinet key

void BasementPassword::CabinetKeyVoid() {
    Show(cabinkeyGO, false);
    // StartFalseIe looks for this value to keep the key hidden.
    if (bbps) bbps->CabinetKeyPref = 1;
    Show(cabinKeyHand, false);
}

}  // namespace nl
