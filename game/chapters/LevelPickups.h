#pragma once
// A chapter's bullet pickups are the level's "Ammo<i>" objects (zones "ammo<i>"): the
// pickup behaviour's table of `count` entries, filled at the given numbers.
#include <cstddef>
#include <initializer_list>

#include "game/chapters/LevelBuilder.h"

namespace nl {

class BulletControl;

void AmmoPickupsFromLevel(const LevelBuilder::Built& level, BulletControl* pickups, std::initializer_list<int> numbers,
                          size_t count);

}  // namespace nl
