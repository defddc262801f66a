#include "game/shell/NewGamePlusControl.h"

#include "engine/core/GameObject.h"
#include "game/shell/NewGamePlus.h"

namespace nl {

static void SetActive(GameObject* o, bool v) {
    if (o) o->SetActive(v);
}

void NewGamePlusControl::Start() { StartRoutine(NewGamePlusControlIe(), "NewGamePlusControlIe"); }

Routine NewGamePlusControl::NewGamePlusControlIe() {
    co_await Wait(0.01);  // the menu's NewGamePlus has loaded its flag by now
    if (!ngps || ngps->NewGamePlusInt != 1) co_return;
    SetActive(newGamePlusButton, true);
    for (auto* poz : {&ContineGamePoz, &NewGamePoz, &SettingPoz, &ExitPoz}) {
        SetActive((*poz)[0], false);
        SetActive((*poz)[1], true);
    }
    SetActive(NewGamePlusPoz, true);
}

}  // namespace nl
