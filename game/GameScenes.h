#pragma once
// Registers the game's scenes, in build order, with their builders, and installs the
// game's sound recipes.
namespace nl {
class SceneManager;
void RegisterGameScenes(SceneManager& scenes);
}  // namespace nl
