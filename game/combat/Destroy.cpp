/*
 * Waits from Start, then has the scene destroy the whole object, not just this component.
 */
#include "game/combat/Destroy.h"

#include "engine/core/Scene.h"

namespace nl {

void Destroy::Start() { StartRoutine(DestroyIE(), "DestroyIE"); }

Routine Destroy::DestroyIE() {
    co_await Wait(DestroyF);
    scene().Destroy(gameObject);
}

}  // namespace nl
