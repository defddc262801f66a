#pragma once
// The four number wheels of the chest lock and their buttons (DialWheels). While enabled
// (during the close-up), every frame it lights the selected wheel once a button was
// pressed and asks the chest to test the digits.
#include "game/puzzles/DialWheels.h"

namespace nl {

class ChessPadlock;

class ChestMoveRuller : public DialWheels {
public:
    ChessPadlock* _lockPassword = nullptr;

    void Update() override;  // MoveRulles, then the chest's test
};

}  // namespace nl
