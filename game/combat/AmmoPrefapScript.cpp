/*
 * Keeps the four bullet counters in step with the stored settings through one field table: Awake
 * loads, Update writes and NewGame resets by it, so a row added there takes part in all three.
 */
#include "game/combat/AmmoPrefapScript.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<AmmoPrefapScript> kFields[] = {
    {"rb", &AmmoPrefapScript::RevolverBullet, 6, NewGameReset::NewGameOnly, {}, 0},
    {"rm", &AmmoPrefapScript::RevolverMagazine, 0, NewGameReset::NewGameOnly, {}, 0},
    {"sob", &AmmoPrefapScript::SawoffBullet, 2, NewGameReset::NewGameOnly, 6, 0},
    {"som", &AmmoPrefapScript::SawoffMagazine, 0, NewGameReset::NewGameOnly, {}, 0},
};

void AmmoPrefapScript::Awake() { LoadFields(*this, kFields, delete_); }

void AmmoPrefapScript::Update() { WriteFields(*this, kFields); }

void AmmoPrefapScript::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
