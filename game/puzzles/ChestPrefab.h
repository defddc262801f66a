#pragma once
// A treasure chest with its four-wheel padlock as a scene piece, for any of the four
// chapters that have one: the chest (lid on "co"), the padlock "PadlockGO" on its front
// with the wheels "Ruller1".."Ruller4" (digits round their rims), the close-up camera
// "PadlockCamera" and light "PadlockLight", the zone tagged "chest" ("ChestCollider"), the
// chest's action button "ChestHand" (bound to PadLockCamearaVoid, then ChestOpenVoid) and
// the close-up's panel "PadlockPanel" with its buttons "PadlockUpButton",
// "PadlockDownButton", "PadlockLeftButton", "PadlockRightButton".
//
//     ChestPrefab chest = ChestPrefab::Build(scene, stage.hud, stage.rig, stage.shell, bs,
//                                            level.Get("ChestPlace"), {0, 0, 0}, 0, {2, 7, 0, 4});
//     chapter->ChestHand = chest.lock->ChestHand;   // the chapter shows it in its "chest" zone
//
// The chest stands on the group's origin with its front, and the padlock, towards -z.
// The chapter puts the chest's pickups (its BulletControl's) into `shell.aps->Ammos`.
#include <array>
#include <string>

#include <glm/glm.hpp>

namespace nl {

class Basarimlar;
class ChessPadlock;
class ChestMoveRuller;
class GameObject;
class Scene;
class StoreSet;
struct HudPrefab;
struct PlayerRig;

struct ChestPrefab {
    GameObject* root = nullptr;  // "TreasureChest"
    ChessPadlock* lock = nullptr;
    ChestMoveRuller* wheels = nullptr;

    static ChestPrefab Build(Scene& scene, const HudPrefab& hud, const PlayerRig& rig, const StoreSet& stores,
                             Basarimlar* bs, GameObject* parent, glm::vec3 at, float yaw, std::array<int, 4> combination);

    // In a scene with another padlock of the same names (the upper floor's dial padlock),
    // puts `prefix` before the names of the padlock, its wheels, its close-up camera and
    // light, its panel and the panel's buttons ("ChestPadlockGO", "ChestRuller1",
    // "ChestPadlockUpButton"), so each can be told apart. Nothing finds them by name.
    void NameApart(const std::string& prefix) const;
};

}  // namespace nl
