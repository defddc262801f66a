#include "game/combat/GunsPrefaps.h"

#include <utility>

#include "engine/core/Settings.h"

namespace nl {

struct GunsField {
    const char* key;
    int GunsPrefaps::*field;
    int defaultValue;
};

static constexpr GunsField kFields[] = {
    {"rdp", &GunsPrefaps::RevolverDamage, 30},   {"sdp", &GunsPrefaps::SawOffDamage, 50},
    {"rcp", &GunsPrefaps::RevolverCapicity, 6},  {"scp", &GunsPrefaps::SawoffCapicity, 2},
    {"rvp", &GunsPrefaps::RevolverPref, 0},      {"sop", &GunsPrefaps::SawoffPref, 0},
    {"bbp", &GunsPrefaps::BaseballPref, 1},      {"wn", &GunsPrefaps::WeaponNumber, 0},
    {"rgep", &GunsPrefaps::RevolverGoldEnject, 0}, {"rgtp", &GunsPrefaps::RevolverGoldTriger, 0},
    {"rgbp", &GunsPrefaps::RevolverGoldBase, 0},
};

void GunsPrefaps::Awake() {
    if (delete_) settings().DeleteAll();
    for (const auto& f : kFields) this->*f.field = settings().GetInt(f.key, f.defaultValue);
}

void GunsPrefaps::Start() { StartRoutine(ScriptFalseIE(), "ScriptFalseIE"); }

void GunsPrefaps::Update() {
    for (const auto& f : kFields) settings().SetInt(f.key, this->*f.field);
}

Routine GunsPrefaps::ScriptFalseIE() {
    co_await Wait(1);
    if (gpps) gpps->enabled = false;
}

}  // namespace nl
