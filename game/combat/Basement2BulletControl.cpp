#include "game/combat/Basement2BulletControl.h"

#include "game/combat/AmmoPrefab.h"

namespace nl {

using K = BulletControl::Kind;

// In the order they are tested: pickup number, what, how many, in the chest.
const BulletControl::Pickup Basement2BulletControl::kPickups[7] = {
    {0, K::Sawoff, 1, false},
    {1, K::Sawoff, 2, false},
    {2, K::Sawoff, 1, false},
    {3, K::Sawoff, 1, false},
    {4, K::Sawoff, 2, false},
    {5, K::Sawoff, 1, false},
    {6, K::Sawoff, 1, false},
};

Basement2BulletControl::Basement2BulletControl() : BulletControl(kPickups, &AmmoPrefab::basement2Ammo, nullptr) {}

}  // namespace nl
