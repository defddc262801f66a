#include "game/combat/GunsPrefaps.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<GunsPrefaps> kFields[] = {
    {"rdp", &GunsPrefaps::RevolverDamage, 30, NewGameReset::NewGameOnly},
    {"sdp", &GunsPrefaps::SawOffDamage, 50, NewGameReset::NewGameOnly},
    {"rcp", &GunsPrefaps::RevolverCapicity, 6, NewGameReset::NewGameOnly},
    {"scp", &GunsPrefaps::SawoffCapicity, 2, NewGameReset::NewGameOnly},
    {"rvp", &GunsPrefaps::RevolverPref, 0, NewGameReset::NewGameOnly},
    {"sop", &GunsPrefaps::SawoffPref, 0, NewGameReset::NewGameOnly},
    {"bbp", &GunsPrefaps::BaseballPref, 1, NewGameReset::Keep},
    {"wn", &GunsPrefaps::WeaponNumber, 0, NewGameReset::NewGameOnly},
    {"rgep", &GunsPrefaps::RevolverGoldEnject, 0, NewGameReset::NewGameOnly},
    {"rgtp", &GunsPrefaps::RevolverGoldTriger, 0, NewGameReset::NewGameOnly},
    {"rgbp", &GunsPrefaps::RevolverGoldBase, 0, NewGameReset::NewGameOnly},
};

void GunsPrefaps::Awake() { LoadFields(*this, kFields, delete_); }

void GunsPrefaps::Start() { StartRoutine(ScriptFalseIE(), "ScriptFalseIE"); }

void GunsPrefaps::Update() { WriteFields(*this, kFields); }

void GunsPrefaps::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine GunsPrefaps::ScriptFalseIE() {
    co_await Wait(1);
    if (gpps) gpps->enabled = false;
}

}  // namespace nl
