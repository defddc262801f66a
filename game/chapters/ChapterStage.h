#pragma once
// The opening every chapter's wiring starts with: the chapter shell (stores, loading
// screen), the level, the HUD with the pause menu and the achievements, and the player rig
// standing on the level's "PlayerStart". The wiring then adds its story to what it holds.
//
//     ChapterStage stage = ChapterStage::Build(scene, Chapter::Home, "home");
//     auto* home = stage.rig.actionCol->AddComponent<Home>();
#include <functional>
#include <string_view>

#include <glm/glm.hpp>

#include "game/ChapterTable.h"
#include "game/chapters/LevelBuilder.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/WeaponsPrefab.h"

namespace nl {

class Scene;

struct ChapterStage {
    ChapterShell shell;
    LevelBuilder::Built level;
    HudPrefab hud;
    PauseMenuPrefab pause;
    AchievementsPrefab achievements;
    PlayerRig rig;
    WeaponsPrefab weapons;  // the bat, revolver and shotgun in the hands, wired to the HUD
    glm::vec3 feet{0.0f};  // where the player starts ("PlayerStart" of the level)
    float yaw = 0.0f;

    // `levelName` is the chapter's folder under game/chapters/. Without a "PlayerStart"
    // the player stands at `fallbackFeet`, facing `fallbackYaw`.
    static ChapterStage Build(Scene& scene, Chapter chapter, std::string_view levelName,
                              glm::vec3 fallbackFeet = glm::vec3(0.0f), float fallbackYaw = 0.0f);

    // Hides the weapons and their buttons, for a chapter with nothing to fight (the weapon
    // record then has no set to show at the start).
    void Unarmed() const;
    // Runs `then` when the player continues from the loading screen, after it uncovers
    // the scene (a chapter's opening starts there).
    void OnContinue(std::function<void()> then) const;
};

}  // namespace nl
