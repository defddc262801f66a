#include "game/progress/CameraPref.h"

#include "engine/core/Settings.h"

namespace nl {

void CameraPref::Awake() {
    if (delete_) settings().DeleteAll();
    cameramanPref = settings().GetInt("cam", 0);
}

void CameraPref::Start() { StartRoutine(ScrpitOffIE(), "ScrpitOffIE"); }

void CameraPref::Update() { settings().SetInt("cam", cameramanPref); }

Routine CameraPref::ScrpitOffIE() {
    co_await Wait(1);
    if (cps) cps->enabled = false;
}

}  // namespace nl
