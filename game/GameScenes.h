#pragma once
// Registers the game's scenes, in build order, with their builders.
namespace nl {
class SceneManager;
void RegisterGameScenes(SceneManager& scenes);
}  // namespace nl
