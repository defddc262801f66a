#include "game/chapters/school/SchoolWingScene.h"

#include "engine/core/GameObject.h"
#include "game/chapters/ChapterStage.h"
#include "game/meta/PageScript.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"

namespace nl {

void SchoolWingScene::Build(Scene& scene, Chapter chapter) {
    ChapterStage stage = ChapterStage::Build(scene, chapter, "school", {2.0f, 0.0f, 3.0f}, 90.0f);
    const LevelBuilder::Built& level = stage.level;
    // The pages lie only in the chapters that keep some.
    std::vector<GameObject*> pages = {level.Find("Page0"), level.Find("Page1")};
    PagesPrefab built = PagesPrefab::Build(scene, stage.shell, stage.hud, stage.pause, stage.rig.actionCol, pages);
    if (built.pageScript->Chapter() < 0)
        for (const char* n : {"Page0", "Page1", "Zonepage0", "Zonepage1"}) Show(level.Find(n), false);
    HintPanelPrefab::BuildGeneral(scene, stage.hud, stage.shell);
    stage.Unarmed();  // nothing to fight or pick up here yet
}

}  // namespace nl
