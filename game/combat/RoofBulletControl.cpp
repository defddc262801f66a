#include "game/combat/RoofBulletControl.h"

#include "game/combat/AmmoPrefab.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup RoofBulletControl::kPickups[7] = {
    {0, K::Revolver, 6, false},
    {1, K::Revolver, 5, false},
    {2, K::Sawoff, 4, false},
    {3, K::Sawoff, 5, false},
    {4, K::Revolver, 4, false},
    {5, K::Sawoff, 5, false},
    {6, K::Revolver, 4, false},
};

RoofBulletControl::RoofBulletControl() : BulletControl(kPickups, &AmmoPrefab::RoofAmmo, nullptr) {}

}  // namespace nl
