/*
 * Loads one phase number, writes it back each frame and stops after a second, all through a
 * one-row table.
 */
#include "game/progress/CameraPref.h"

#include "game/progress/StoreField.h"

namespace nl {

// The range is checked on loading only: a stored 4 becomes 0, while Update writes whatever the
// member holds.
static constexpr StoreField<CameraPref> kFields[] = {
    {"cam", &CameraPref::cameramanPref, 0, NewGameReset::Both, {}, 0, 3},  // story phase 0 to 3
};

void CameraPref::Awake() { LoadFields(*this, kFields, delete_); }

void CameraPref::Start() { StartRoutine(ScrpitOffIE(), "ScrpitOffIE"); }

void CameraPref::Update() { WriteFields(*this, kFields); }

void CameraPref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine CameraPref::ScrpitOffIE() {
    co_await Wait(1);
    if (cps) cps->enabled = false;
}

}  // namespace nl
