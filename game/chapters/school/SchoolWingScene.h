#pragma once
// The stand-in for a chapter whose own level is not built yet: the chapter's shell (its
// stores, positioners, language, loading screen) in its part of the school plan
// (game/chapters/SCHOOL_PLAN.md), lit, with a sign that its story is still to come, the
// player, the HUD, the pause menu, the achievements, its save point and the doors that
// lead to the next scenes, so that every chapter a player reaches can be walked, saved,
// passed through, paused and left for the menu.
#include "game/ChapterTable.h"

namespace nl {

class Scene;

class SchoolWingScene {
public:
    static void Build(Scene& scene, Chapter chapter);
};

}  // namespace nl
