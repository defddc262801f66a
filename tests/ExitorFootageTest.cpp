// The footage at the school entrance, played through: Carl leads the cameraman to the front
// door and waits there beside it, so that the cameraman who walks up to the door films the
// door, not the inside of Carl's head.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/player/CharacterControl.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

glm::vec2 Ground(const GameObject& o) {
    glm::vec3 p = o.transform.position();
    return {p.x, p.z};
}

TEST(ExitorFootage, CarlWaitsBesideTheFrontDoorClearOfTheCameraman) {
    // The cameraman either reaches the door before Carl, or lets Carl get there first.
    for (double dawdle : {0.0, 30.0}) {
        SCOPED_TRACE(dawdle);
        test::GameHarness game;
        for (auto [key, v] : {std::pair{"h", 0}, {"cam", 1}, {"mwd", 1}, {"byd", 1}, {"jd", 1}, {"cd", 1}, {"ta", 1}, {"tv", 1}})
            game.settings().SetInt(key, v);
        game.Start("2SchoolExitor");
        game.Run(8.2);
        ASSERT_TRUE(game.Press("ClicktoContineButton"));
        game.Run(27.0 + dawdle);  // Carl's opening, then his walk
        ASSERT_TRUE(game.Walk("Door16"));
        game.Run(30.0);  // long enough for Carl to arrive whatever the order
        ASSERT_TRUE(game.Shown("FrontDoorCameraHand"));
        GameObject* carl = game.Find("Carl");
        GameObject* goal = game.Find("CarlGoal");
        CharacterControl* cameraman = game.driver().Player();
        ASSERT_NE(carl, nullptr);
        ASSERT_NE(goal, nullptr);
        ASSERT_NE(cameraman, nullptr);
        EXPECT_LT(glm::distance(Ground(*carl), Ground(*goal)), 1.0f) << "Carl did not get to the door";
        // Two bodies about 0.35 m in radius each: the camera is clear of Carl.
        EXPECT_GT(glm::distance(Ground(*carl), Ground(*cameraman->gameObject)), 0.9f)
            << "the cameraman stands in Carl";
    }
}

}  // namespace
}  // namespace nl
