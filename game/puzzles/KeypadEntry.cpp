/*
 * Keeps the progress of a three-key code entry: callers report presses through Count, CodeKey and
 * OtherKey, then ask Enter for the verdict.
 */
#include "game/puzzles/KeypadEntry.h"

#include <algorithm>

namespace nl {

bool KeypadEntry::Count() {
    Scint = std::min(Scint + 1, 3);
    return Scint == 3;
}

// Pressing place 3 straight after place 1 sets WrongBool, so a later place 2 marks nothing.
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

}  // namespace nl
