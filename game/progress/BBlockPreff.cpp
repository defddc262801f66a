/*
 * Keeps three progress values in step with the scene's settings: Awake reads them through kFields,
 * Update writes them all back, and a routine begun in Start ends the writing. A member changed
 * after that stays in memory until the store is enabled again.
 */
#include "game/progress/BBlockPreff.h"

#include "game/progress/StoreField.h"

namespace nl {

// "drd" has a full row because Flag stops at 1: a stored 2 loads as 2, a stored 3 as 0.
static constexpr StoreField<BBlockPreff> kFields[] = {
    {"drd", &BBlockPreff::DressingRoomDoorPref, 0, NewGameReset::Both, {}, 0, 2},  // closed, key carried, open
    Flag("drod", &BBlockPreff::DressingRoomDoorOpenPref),
    Flag("ckp", &BBlockPreff::CabinetKeyPref),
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
