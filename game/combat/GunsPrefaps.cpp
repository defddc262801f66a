/*
 * Keeps the weapon fields in step with storage through one table: Awake loads them, Update writes
 * them and NewGame resets them. Start launches two routines that run side by side: the revolver's
 * set appears after 0.5 s, the store in gpps is disabled after 1 s, and the set of the weapon in
 * hand follows at 1.5 s.
 */
#include "game/combat/GunsPrefaps.h"

#include "engine/core/GameObject.h"
#include "game/progress/StoreField.h"

namespace nl {

// Loading, writing and resetting all walk this table, so a new field needs a row here to be kept.
// The defaults repeat the initial values in the class; change both together.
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

void GunsPrefaps::Start() {
    StartRoutine(ScriptFalseIE(), "ScriptFalseIE");
    StartRoutine(WeaponSwichIE(), "WeaponSwichIE");
}

void GunsPrefaps::Update() { WriteFields(*this, kFields); }

void GunsPrefaps::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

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
    // The count of slots to cycle through. With the revolver but no shotgun it is 2, so stepping
    // from 1 gives 2, which wraps to the bat at 0.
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
    // A number outside 0 to 2 would match no set and hide them all, so the revolver's set is left
    // showing instead.
    if (WeaponNumber >= 0 && WeaponNumber <= 2) ShowWeapon(WeaponNumber);
}

Routine GunsPrefaps::ScriptFalseIE() {
    co_await Wait(1);
    if (gpps) gpps->enabled = false;
}

}  // namespace nl
