#include "game/combat/ABlockBulletControl.h"

#include "game/combat/AmmoPrefab.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup ABlockBulletControl::kPickups[7] = {
    {0, K::Revolver, 1, true},
    {1, K::Revolver, 2, true},
    {2, K::Revolver, 1, false},
    {3, K::Revolver, 1, false},
    {4, K::Revolver, 2, false},
    {5, K::Revolver, 1, false},
    {6, K::Revolver, 3, false},
};

ABlockBulletControl::ABlockBulletControl() : BulletControl(kPickups, &AmmoPrefab::ablockAmmo, &AmmoPrefab::AblockChestPref) {}

}  // namespace nl
