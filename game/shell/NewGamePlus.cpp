#include "game/shell/NewGamePlus.h"

#include "engine/core/Settings.h"

namespace nl {

void NewGamePlus::Awake() { NewGamePlusInt = settings().GetInt("ngp", 0); }

void NewGamePlus::Start() { StartRoutine(newgameplusIE(), "newgameplusIE"); }

void NewGamePlus::Update() { settings().SetInt("ngp", NewGamePlusInt); }

Routine NewGamePlus::newgameplusIE() {
    co_await Wait(1);
    if (ngps) ngps->enabled = false;
}

}  // namespace nl
