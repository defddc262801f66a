#pragma once
// The stand-in for a chapter whose own level is not built yet: the chapter's shell (its
// stores, language, loading screen) in a stretch of the school, with the player, the HUD,
// the pause menu and the achievements, so that every chapter a player reaches can be
// walked, paused and left for the menu.
#include "game/ChapterTable.h"

namespace nl {

class Scene;

class SchoolWingScene {
public:
    static void Build(Scene& scene, Chapter chapter);
};

}  // namespace nl
