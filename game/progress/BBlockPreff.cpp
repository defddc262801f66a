#include "game/progress/BBlockPreff.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<BBlockPreff> kFields[] = {
    {"drd", &BBlockPreff::DressingRoomDoorPref, 0},
    {"drod", &BBlockPreff::DressingRoomDoorOpenPref, 0},
    {"ckp", &BBlockPreff::CabinetKeyPref, 0},
};

void BBlockPreff::Awake() { LoadFields(*this, kFields, delete_); }

void BBlockPreff::Start() { StartRoutine(ScrpitFalseIE(), "ScrpitFalseIE"); }

void BBlockPreff::Update() { WriteFields(*this, kFields); }

void BBlockPreff::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine BBlockPreff::ScrpitFalseIE() {
    co_await Wait(1);
    if (bps) bps->enabled = false;
}

}  // namespace nl
