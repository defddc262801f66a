#pragma once
// Registers the game's scenes from the chapter table (game/ChapterTable.h), in build order,
// and installs the game's sound recipes.
namespace nl {
class SceneManager;
void RegisterGameScenes(SceneManager& scenes);
}  // namespace nl
