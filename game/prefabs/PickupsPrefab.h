#pragma once
// A chapter's bullet pickups, wired once for every chapter that has them: its pickup
// behaviour (a BulletControl of the family) takes the level's "Ammo<i>" objects (zones
// "ammo<i>") for the given numbers, the HUD's "AmmoHand" button, the pickup sound, the
// subtitle, the stores, and, with a gold part among them, the revolver's part to gild and
// the announcement panel "WeaponGoldPanel" with its close button.
#include <initializer_list>

#include "game/chapters/LevelBuilder.h"

namespace nl {

class BulletControl;
class ChapterShell;
class Scene;
struct HudPrefab;
struct PlayerRig;
struct WeaponsPrefab;

struct PickupsPrefab {
    // `count` is the length of the pickup list; `goldPart` the revolver's renderer the gold
    // part gilds (0 ejector, 1 grip, 2 trigger), or -1 when the chapter has none.
    static void Wire(Scene& scene, const HudPrefab& hud, const ChapterShell& shell, const PlayerRig& rig,
                     const WeaponsPrefab& weapons, const LevelBuilder::Built& level, BulletControl* pickups,
                     std::initializer_list<int> numbers, size_t count, int goldPart);
};

}  // namespace nl
