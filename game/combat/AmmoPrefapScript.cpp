#include "game/combat/AmmoPrefapScript.h"

#include "engine/core/Settings.h"

namespace nl {

void AmmoPrefapScript::Awake() {
    if (delete_) settings().DeleteAll();
    RevolverBullet = settings().GetInt("rb", 6);
    RevolverMagazine = settings().GetInt("rm", 0);
    SawoffBullet = settings().GetInt("sob", 2);
    SawoffMagazine = settings().GetInt("som", 0);
}

void AmmoPrefapScript::Update() {
    settings().SetInt("rb", RevolverBullet);
    settings().SetInt("rm", RevolverMagazine);
    settings().SetInt("sob", SawoffBullet);
    settings().SetInt("som", SawoffMagazine);
}

}  // namespace nl
