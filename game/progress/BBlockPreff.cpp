#include "game/progress/BBlockPreff.h"

#include "engine/core/Settings.h"

namespace nl {

void BBlockPreff::Awake() {
    if (delete_) settings().DeleteAll();
    DressingRoomDoorPref = settings().GetInt("drd", 0);
    DressingRoomDoorOpenPref = settings().GetInt("drod", 0);
    CabinetKeyPref = settings().GetInt("ckp", 0);
}

void BBlockPreff::Start() { StartRoutine(ScrpitFalseIE(), "ScrpitFalseIE"); }

void BBlockPreff::Update() {
    settings().SetInt("drd", DressingRoomDoorPref);
    settings().SetInt("drod", DressingRoomDoorOpenPref);
    settings().SetInt("ckp", CabinetKeyPref);
}

Routine BBlockPreff::ScrpitFalseIE() {
    co_await Wait(1);
    if (bps) bps->enabled = false;
}

}  // namespace nl
