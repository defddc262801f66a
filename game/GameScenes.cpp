#include "game/GameScenes.h"

#include "engine/core/SceneManager.h"

namespace nl {

void RegisterGameScenes(SceneManager& scenes) {
    static const char* const kNames[] = {"0menu",         "1Home",      "2SchoolExitor", "3SchoolAblock",
                                         "4SchoolBblock", "5Basement",  "6Basement2",    "7Nightmare",
                                         "8SchoolUstKat 1", "9Vent",    "10SchoolRoof"};
    for (const char* n : kNames) scenes.Register(n, [](Scene&) {});
}

}  // namespace nl
