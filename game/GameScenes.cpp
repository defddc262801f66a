/*
 * Registers every table row with a builder that keeps a reference to it, relying on the table's
 * static lifetime.
 */
#include "game/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/ChapterTable.h"
#include "game/sounds/SoundRecipes.h"

namespace nl {

void RegisterGameScenes(SceneManager& scenes) {
    SoundRecipes::Install();
    for (const ChapterRow& row : ChapterTable::Rows())
        scenes.Register(row.scene, [&row](Scene& s) { row.build(s, row); });
}

}  // namespace nl
