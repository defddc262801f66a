#include "game/combat/BBlockBulletControl.h"

#include "game/combat/AmmoPrefab.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup BBlockBulletControl::kPickups[7] = {
    {0, K::Revolver, 2, true},
    {1, K::Sawoff, 1, true},
    {2, K::Revolver, 1, false},
    {3, K::Revolver, 1, false},
    {4, K::Sawoff, 1, false},
    {5, K::Sawoff, 1, false},
    {7, K::GoldGrip, 0, true},
};

BBlockBulletControl::BBlockBulletControl() : BulletControl(kPickups, &AmmoPrefab::bblockAmmo, &AmmoPrefab::BblockChestPref) {}

}  // namespace nl
