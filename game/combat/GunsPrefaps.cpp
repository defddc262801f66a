#include "game/combat/GunsPrefaps.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<GunsPrefaps> kFields[] = {
    {"rdp", &GunsPrefaps::RevolverDamage, 30, NewGameReset::NewGameOnly, {}, 0},
    {"sdp", &GunsPrefaps::SawOffDamage, 50, NewGameReset::NewGameOnly, {}, 0},
    {"rcp", &GunsPrefaps::RevolverCapicity, 6, NewGameReset::NewGameOnly, {}, 0},
    {"scp", &GunsPrefaps::SawoffCapicity, 2, NewGameReset::NewGameOnly, {}, 0},
    Flag("rvp", &GunsPrefaps::RevolverPref, 0, NewGameReset::NewGameOnly),
    Flag("sop", &GunsPrefaps::SawoffPref, 0, NewGameReset::NewGameOnly),
    Flag("bbp", &GunsPrefaps::BaseballPref, 1, NewGameReset::Keep),
    {"wn", &GunsPrefaps::WeaponNumber, 0, NewGameReset::NewGameOnly, {}, 0, 2},  // bat, revolver, shotgun
    Flag("rgep", &GunsPrefaps::RevolverGoldEnject, 0, NewGameReset::NewGameOnly),
    Flag("rgtp", &GunsPrefaps::RevolverGoldTriger, 0, NewGameReset::NewGameOnly),
    Flag("rgbp", &GunsPrefaps::RevolverGoldBase, 0, NewGameReset::NewGameOnly),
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
