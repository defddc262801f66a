/*
 * Loads the unlock flag in Awake and writes it back from Update; after one second the routine
 * disables ngps, and a later change is stored only once it's enabled again.
 */
#include "game/shell/NewGamePlus.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<NewGamePlus> kFields[] = {
    Flag("ngp", &NewGamePlus::NewGamePlusInt),
};

void NewGamePlus::Awake() { LoadFields(*this, kFields, delete_); }

void NewGamePlus::Start() { StartRoutine(newgameplusIE(), "newgameplusIE"); }

void NewGamePlus::Update() { WriteFields(*this, kFields); }

Routine NewGamePlus::newgameplusIE() {
    co_await Wait(1);
    if (ngps) ngps->enabled = false;
}

}  // namespace nl
