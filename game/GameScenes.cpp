#include "game/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/chapters/ChapterShell.h"
#include "game/chapters/menu/MenuScene.h"

namespace nl {

void RegisterGameScenes(SceneManager& scenes) {
    using Chapter = ChapterShell::Chapter;
    scenes.Register("0menu", [](Scene& s) { MenuScene::Build(s); });
    // Build order: the scene numbers, not the chapter order.
    const Chapter order[] = {Chapter::Home,      Chapter::SchoolExitor, Chapter::ABlock, Chapter::BBlock,
                             Chapter::Basement1, Chapter::Basement2,    Chapter::Dream,  Chapter::Upstair,
                             Chapter::Vent,      Chapter::Roof};
    for (Chapter c : order) scenes.Register(ChapterShell::SceneName(c), [c](Scene& s) { ChapterShell::Build(s, c); });
}

}  // namespace nl
