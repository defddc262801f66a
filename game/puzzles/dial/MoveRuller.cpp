/*
 * Runs the highlight before the combination test, so a match can darken the dials last in the same
 * frame.
 */
#include "game/puzzles/dial/MoveRuller.h"

#include "game/puzzles/dial/PadLockPassword.h"

namespace nl {

void MoveRuller::Update() {
    MoveRulles();
    if (_lockPassword) _lockPassword->Password();
}

void MoveRuller::PadlockLeftButton() {
    // Wraps round: 0 steps to 3.
    _numberRuller = _numberRuller > 0 ? _numberRuller - 1 : 3;
    DialWheels::PadlockLeftButton();
}

void MoveRuller::PadlockRightButton() {
    _numberRuller = _numberRuller < 3 ? _numberRuller + 1 : 0;
    DialWheels::PadlockRightButton();
}

}  // namespace nl
