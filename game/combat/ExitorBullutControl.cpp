#include "game/combat/ExitorBullutControl.h"

#include "game/combat/AmmoPrefab.h"
#include "game/text/AmmoText.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup ExitorBullutControl::kPickups[3] = {
    {0, K::Revolver, 6, true},
    {1, K::Sawoff, 2, true, &kExitorSawoff2},
    {7, K::GoldEjector, 0, true},
};

ExitorBullutControl::ExitorBullutControl() : BulletControl(kPickups, &AmmoPrefab::exitorAmmo, &AmmoPrefab::ExitorChestPref) {}

}  // namespace nl
