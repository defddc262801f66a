#pragma once
// What the puzzle, footage and apparition rooms start with: the chapter's shell (without
// its loading screen), the level from its text, the HUD, the pause menu, the achievements
// and the player standing at `feet` facing +z.
#include <glm/glm.hpp>

#include "game/chapters/LevelBuilder.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"

namespace nl {

class Scene;

struct TestRoomStage {
    ChapterShell shell;
    LevelBuilder::Built level;
    HudPrefab hud;
    PauseMenuPrefab pause;
    AchievementsPrefab ach;
    PlayerRig rig;

    static TestRoomStage Build(Scene& scene, Chapter chapter, const char* name, const char* levelText, glm::vec3 feet);
};

}  // namespace nl
