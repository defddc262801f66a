#include "game/combat/GunsPrefaps.h"

#include <utility>

#include "engine/core/GameObject.h"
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

void GunsPrefaps::Start() {
    StartRoutine(ScriptFalseIE(), "ScriptFalseIE");
    StartRoutine(WeaponSwichIE(), "WeaponSwichIE");
}

void GunsPrefaps::Update() {
    for (const auto& f : kFields) settings().SetInt(f.key, this->*f.field);
}

static void Show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void GunsPrefaps::ShowWeapon(int n) {
    Show(BaseballBateFPS, n == 0);
    Show(BaseballBateFireButton, n == 0);
    Show(RevolverFPS, n == 1);
    Show(RevolverFireButton, n == 1);
    Show(RevolverReloadButton, n == 1);
    Show(SawoffFPS, n == 2);
    Show(SawoffFireButton, n == 2);
    Show(SawoffReloadButton, n == 2);
    Show(MermiPanel, n != 0);
}

void GunsPrefaps::WeaponSelectButton() {
    ++WeaponNumber;
    int owned = SawoffPref == 1 ? 3 : (RevolverPref != 0 ? 2 : 1);
    if (WeaponNumber >= owned) WeaponNumber = 0;
    if ((WeaponNumber == 0 && BaseballPref == 1) || (WeaponNumber == 1 && RevolverPref == 1) ||
        (WeaponNumber == 2 && SawoffPref == 1))
        ShowWeapon(WeaponNumber);
}

Routine GunsPrefaps::WeaponSwichIE() {
    co_await Wait(0.5);
    ShowWeapon(1);
    co_await Wait(1.0);
    if (WeaponNumber >= 0 && WeaponNumber <= 2) ShowWeapon(WeaponNumber);
}

Routine GunsPrefaps::ScriptFalseIE() {
    co_await Wait(1);
    if (gpps) gpps->enabled = false;
}

}  // namespace nl
