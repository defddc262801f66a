/*
 * Waits `delay` once, then disables each listed behaviour and passes over null entries.
 */
#include "game/prefabs/StoreSwitchOff.h"

namespace nl {

void StoreSwitchOff::Start() { StartRoutine(SwitchOffIE(), "SwitchOffIE"); }

Routine StoreSwitchOff::SwitchOffIE() {
    co_await Wait(delay);
    for (Behaviour* b : stores)
        if (b) b->enabled = false;
}

}  // namespace nl
