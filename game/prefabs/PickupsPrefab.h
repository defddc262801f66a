#pragma once
// A scene's bullet pickups, wired alike wherever they are: its pickup behaviour (a
// BulletControl of the family) takes the HUD's "AmmoHand" button, the pickup sound, the
// subtitle, the stores, and, with a gold part among them, the revolver's part to gild and
// the announcement panel "WeaponGoldPanel" with its close button. A chapter fills its
// pickups from its level (game/chapters/LevelPickups.h).

namespace nl {

class BulletControl;
class ChapterShell;
class Scene;
struct HudPrefab;
struct PlayerRig;
class WeaponSystem;

struct PickupsPrefab {
    // `goldPart` is the revolver's renderer the gold part gilds (0 ejector, 1 grip,
    // 2 trigger), or -1 when the scene has none.
    static void Wire(Scene& scene, const HudPrefab& hud, const ChapterShell& shell, const PlayerRig& rig,
                     WeaponSystem* revolver, BulletControl* pickups, int goldPart);
};

}  // namespace nl
