#include "game/combat/UpstairBulletControl.h"

#include "game/combat/AmmoPrefab.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup UpstairBulletControl::kPickups[7] = {
    {0, K::Revolver, 2, false},
    {1, K::Revolver, 3, true},
    {2, K::Sawoff, 1, false},
    {3, K::Sawoff, 2, false},
    {4, K::Revolver, 3, false},
    {5, K::Sawoff, 2, true},
    {6, K::Revolver, 2, false},
};

UpstairBulletControl::UpstairBulletControl() : BulletControl(kPickups, &AmmoPrefab::upstairAmmo, &AmmoPrefab::UpstairChestPref) {}

}  // namespace nl
