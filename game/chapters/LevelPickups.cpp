/*
 * Sizes the pickup table to count empty slots, then fills the listed ones with level objects; each
 * number must lie in 0 to count - 1.
 */
#include "game/chapters/LevelPickups.h"

#include <string>

#include "game/combat/BulletControl.h"

namespace nl {

void AmmoPickupsFromLevel(const LevelBuilder::Built& level, BulletControl* pickups, std::initializer_list<int> numbers,
                          size_t count) {
    pickups->Ammos.assign(count, nullptr);
    for (int i : numbers) {
        level.Zone("ammo" + std::to_string(i));
        pickups->Ammos[size_t(i)] = level.Get("Ammo" + std::to_string(i));
    }
}

}  // namespace nl
