#pragma once
// Registers the game's scenes from the chapter table (game/ChapterTable.h), in build order.
namespace nl {
class SceneManager;
void RegisterGameScenes(SceneManager& scenes);
}  // namespace nl
