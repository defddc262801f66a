#include "game/chapters/school/SchoolWingScene.h"

#include "game/chapters/ChapterStage.h"
#include "game/prefabs/HintPanelPrefab.h"

namespace nl {

void SchoolWingScene::Build(Scene& scene, Chapter chapter) {
    ChapterStage stage = ChapterStage::Build(scene, chapter, "school", {2.0f, 0.0f, 3.0f}, 90.0f);
    HintPanelPrefab::BuildGeneral(scene, stage.hud, stage.shell);
    stage.Unarmed();  // nothing to fight or pick up here yet
}

}  // namespace nl
