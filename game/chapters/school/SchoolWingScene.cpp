#include "game/chapters/school/SchoolWingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/chapters/LevelBuilder.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/meta/PageScript.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"

namespace nl {

void SchoolWingScene::Build(Scene& scene, Chapter chapter) {
    ChapterShell shell = ChapterShell::Build(scene, chapter);
    LevelBuilder::Built level = LevelBuilder::BuildEmbedded(scene, "school");
    HudPrefab hud = HudPrefab::Build(scene);
    PauseMenuPrefab pause = PauseMenuPrefab::Build(scene, hud.canvas, shell.dns, {});
    AchievementsPrefab::Build(scene, hud.canvas, shell.dns, &pause);
    glm::vec3 feet{2.0f, 0.0f, 3.0f};
    float yaw = 90.0f;
    if (GameObject* start = level.Get("PlayerStart")) {
        feet = start->transform.position();
        yaw = start->transform.localEulerAngles().y;
    }
    PlayerRig rig = PlayerRig::Build(scene, shell, hud, feet, yaw, &pause);
    // The pages lie only in the chapters that keep some.
    std::vector<GameObject*> pages = {level.Find("Page0"), level.Find("Page1")};
    PagesPrefab built = PagesPrefab::Build(scene, shell, hud, pause, rig.actionCol, pages);
    if (built.pageScript->Chapter() < 0)
        for (const char* n : {"Page0", "Page1", "Zonepage0", "Zonepage1"})
            if (GameObject* o = level.Find(n)) o->SetActive(false);
    HintPanelPrefab::BuildGeneral(scene, hud, shell);
    // Nothing to fight or pick up here yet.
    for (GameObject* o : {hud.baseballFireButton, hud.weaponSwitchButton})
        if (o) o->SetActive(false);
}

}  // namespace nl
