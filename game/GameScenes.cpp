#include "game/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/chapters/ChapterShell.h"
#include "game/chapters/home/HomeScene.h"
#include "game/chapters/menu/MenuScene.h"
#include "game/chapters/school/SchoolWingScene.h"
#include "game/sounds/SoundRecipes.h"

namespace nl {

void RegisterGameScenes(SceneManager& scenes) {
    SoundRecipes::Install();
    using Chapter = ChapterShell::Chapter;
    scenes.Register("0menu", [](Scene& s) { MenuScene::Build(s); });
    // Build order: the scene numbers, not the chapter order.
    const Chapter order[] = {Chapter::Home,      Chapter::SchoolExitor, Chapter::ABlock, Chapter::BBlock,
                             Chapter::Basement1, Chapter::Basement2,    Chapter::Dream,  Chapter::Upstair,
                             Chapter::Vent,      Chapter::Roof};
    for (Chapter c : order) {
        if (c == Chapter::Home)
            scenes.Register(ChapterShell::SceneName(c), [](Scene& s) { HomeScene::Build(s); });
        else
            scenes.Register(ChapterShell::SceneName(c), [c](Scene& s) { SchoolWingScene::Build(s, c); });
    }
}

}  // namespace nl
