/*
 * Lights the selected wheel, then has the padlock test the digits.
 */
#include "game/puzzles/ChestMoveRuller.h"

#include "game/puzzles/ChessPadlock.h"

namespace nl {

void ChestMoveRuller::Update() {
    MoveRulles();
    if (_lockPassword) _lockPassword->Password();
}

}  // namespace nl
