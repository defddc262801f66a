#pragma once
// The four dials of the upper floor's locker padlock and their arrow buttons (DialWheels).
// The chapter enables it only while the padlock's close-up is open; then every frame it
// lights the selected dial (once an arrow was pressed) and asks the padlock to test the
// dials against its combination.
#include "game/puzzles/DialWheels.h"

namespace nl {

class PadLockPassword;

class MoveRuller : public DialWheels {
public:
    PadLockPassword* _lockPassword = nullptr;
    int _numberRuller = 0;  // turns 0 to 3 in step with the selected dial; nothing reads it

    void Update() override;

    void PadlockLeftButton() override;
    void PadlockRightButton() override;
};

}  // namespace nl
