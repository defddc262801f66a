/*
 * Assembles what several rooms share, in an order set by the parts' needs: the shell and the HUD
 * come before the menus, and the pause menu before the achievements and the player, which are both
 * handed it.
 */
#include "app/TestRoomStage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/chapters/LevelData.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

TestRoomStage TestRoomStage::Build(Scene& s, Chapter chapter, const char* name, const char* levelText, glm::vec3 feet) {
    TestRoomStage t;
    t.shell = ChapterShell::Build(s, chapter);
    t.shell.loading->gameObject->SetActive(false);
    LevelData data;
    std::string error;
    // A parse error is logged and the build goes on with whatever data holds by then.
    if (!ParseLevel(levelText, name, &data, &error)) LogError(std::string(name) + ": " + error);
    t.level = LevelBuilder::Build(s, std::move(data));
    t.hud = HudPrefab::Build(s);
    t.pause = PauseMenuPrefab::Build(s, t.hud.canvas, t.shell.dns, {});
    t.ach = AchievementsPrefab::Build(s, t.hud.canvas, t.shell.dns, &t.pause);
    t.rig = PlayerRig::Build(s, t.shell, t.hud, feet, 0.0f, &t.pause);
    return t;
}

}  // namespace nl
