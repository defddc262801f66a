// The scenes stand in build order by their numbers: restarting a chapter reloads it by
// its build index, so the index must name the chapter's own scene.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/GameScenes.h"

namespace nl {
namespace {

TEST(GameScenes, BuildOrderFollowsTheSceneNumbers) {
    HeadlessPlatform platform;
    Engine engine(platform);
    RegisterGameScenes(engine.scenes);
    const std::vector<std::string> want = {"0menu",         "1Home",      "2SchoolExitor", "3SchoolAblock",
                                           "4SchoolBblock", "5Basement",  "6Basement2",    "7Nightmare",
                                           "8SchoolUstKat 1", "9Vent",    "10SchoolRoof"};
    EXPECT_EQ(engine.scenes.Names(), want);
}

}  // namespace
}  // namespace nl
