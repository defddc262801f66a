#include "game/combat/BasementBulletControl.h"

#include "game/combat/AmmoPrefab.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup BasementBulletControl::kPickups[6] = {
    {0, K::Revolver, 4, true},
    {1, K::Sawoff, 3, true},
    {2, K::Revolver, 3, false},
    {3, K::Revolver, 4, false},
    {4, K::Revolver, 3, false},
    {7, K::GoldTrigger, 0, true},
};

BasementBulletControl::BasementBulletControl() : BulletControl(kPickups, &AmmoPrefab::basement1Ammo, &AmmoPrefab::Basement1ChestPref) {}

}  // namespace nl
