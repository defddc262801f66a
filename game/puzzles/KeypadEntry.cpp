/*
 * Keeps an entry as a press count and three progress marks, and times the steps that follow a
 * press. Callers count each press with Count, record it with CodeKey or OtherKey, and let Enter
 * judge the marks. The routines take their callbacks by value, so each coroutine holds its own
 * copy while it waits.
 */
#include "game/puzzles/KeypadEntry.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace nl {

bool KeypadEntry::Count() {
    Scint = std::min(Scint + 1, 3);
    return Scint == 3;
}

// With the code 3, 5, 7, pressing 5 first fails on !TrueBool[0] and sets WrongBool, so the 3 and 7
// after it set no mark.
void KeypadEntry::CodeKey(int place) {
    bool outOfOrder = WrongBool;
    if (place == 1) outOfOrder = outOfOrder || TrueBool[1];
    if (place == 2) outOfOrder = outOfOrder || !TrueBool[0] || TrueBool[1];
    if (place == 3) outOfOrder = outOfOrder || !TrueBool[0] || !TrueBool[1];
    if (place < 1 || place > 3 || outOfOrder) {
        WrongBool = true;
        return;
    }
    TrueBool[size_t(place - 1)] = true;
}

bool KeypadEntry::Enter() {
    Scint = 0;
    // WrongBool is not read here: it acts earlier, by keeping CodeKey from setting marks.
    if (TrueBool[0] && TrueBool[1] && TrueBool[2]) return true;
    TrueBool = {};
    WrongBool = false;
    return false;
}

void KeypadEntry::Clear() {
    TrueBool = {};
    WrongBool = false;
    Scint = 0;
}

Routine KeypadEntry::EnterIE(std::function<void()> enter) {
    co_await Wait(0.5);
    enter();
}

Routine KeypadEntry::KeysUpIE(Animator* anim, std::function<void()> after) {
    co_await Wait(0.3);
    if (anim) {
        for (int d = 0; d <= 9; ++d) anim->SetBool("k" + std::to_string(d), false);
        anim->SetBool("kgreen", false);
        anim->SetBool("kred", false);
    }
    after();
}

// The sounds fall 0.7, 1.15 and 1.6 s after the start.
Routine KeypadEntry::DoorSoundsIE(std::function<void(const AudioClip*)> play, std::array<const AudioClip*, 3> sounds) {
    co_await Wait(0.7);
    play(sounds[0]);
    co_await Wait(0.45);
    play(sounds[1]);
    co_await Wait(0.45);
    play(sounds[2]);
}

Routine KeypadEntry::FlashIE(GameObject* flash) {
    Show(flash, true);
    co_await Wait(0.4);
    Show(flash, false);
}

}  // namespace nl
