/*
 * Waits briefly after Start, reads the unlock flag once and rearranges the menu if it is 1; a flag
 * set later has no effect until Start runs again.
 */
#include "game/shell/NewGamePlusControl.h"

#include "engine/core/GameObject.h"
#include "game/shell/NewGamePlus.h"

namespace nl {

void NewGamePlusControl::Start() { StartRoutine(NewGamePlusControlIe(), "NewGamePlusControlIe"); }

Routine NewGamePlusControl::NewGamePlusControlIe() {
    co_await Wait(0.01);  // the menu's NewGamePlus has loaded its flag by now
    if (!ngps || ngps->NewGamePlusInt != 1) co_return;
    Show(newGamePlusButton, true);
    // The pairs are taken by address, so the loop works on the members without copying them.
    for (auto* poz : {&ContineGamePoz, &NewGamePoz, &SettingPoz, &ExitPoz}) {
        Show((*poz)[0], false);
        Show((*poz)[1], true);
    }
    Show(NewGamePlusPoz, true);
}

}  // namespace nl
