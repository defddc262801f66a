/*
 * Polled by the dials, it acts again on every frame the combination still matches, so the handler
 * in opened must bear repeated calls.
 */
#include "game/puzzles/dial/PadLockPassword.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/meta/Basarimlar.h"
#include "game/puzzles/PadLockEmissionColor.h"
#include "game/puzzles/dial/MoveRuller.h"

namespace nl {

void PadLockPassword::Password() {
    if (!_moveRull || _moveRull->_numberArray != _numberPassword) return;
    if (PadLockAnim) PadLockAnim->SetBool("plo", true);
    if (opened) opened();
    Show(PasswordPageImage, false);
    if (basarimControlBool) StartRoutine(basarimie(), "basarimie");
    for (GameObject* dial : _moveRull->_rullers) {
        auto* glow = dial ? dial->GetComponent<PadLockEmissionColor>() : nullptr;
        if (!glow) continue;
        // Deselected before the blink call, so that call already sees an unselected dial; the
        // dials' own highlighting ran earlier this frame.
        glow->_isSelect = false;
        glow->BlinkingMaterial();
    }
}

Routine PadLockPassword::basarimie() {
    co_await Wait(0.01);
    if (bs) bs->BasGeniusVoid();
    basarimControlBool = false;
    co_await Wait(0.5);
}

}  // namespace nl
