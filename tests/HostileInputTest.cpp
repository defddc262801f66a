// Numbers no player can make, handed to the engine anyway (a debug aid's time scale, a drag
// far off the screen): the player's body, its velocity and its view stay finite, and the
// game goes on as before once the input is sane again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "game/player/CharacterControl.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(glm::quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

TEST(HostileInput, NoTimeScaleOrDragTurnsThePlayerIntoNaN) {
    const float big = std::numeric_limits<float>::max(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        double scale;
        glm::vec2 look;  // the look area's finger slides this far (halves of its size)
    } cases[] = {
        {"time scale 1e30", 1e30, {0, 0}},
        {"time scale 3e38", 3e38, {0, 0}},
        {"time scale 1e308", 1e308, {0, 0}},
        {"time scale infinite", double(inf), {0, 0}},
        {"time scale NaN", std::nan(""), {0, 0}},
        {"drag 3e38 3e38", 1, {big, big}},
        {"drag -3e38 to infinity", 1, {-big, inf}},
        {"drag NaN", 1, {std::nanf(""), std::nanf("")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness g;
        g.settings().SetInt("h", 0);
        g.settings().SetInt("pbdp", 1);
        g.Start("2SchoolExitor");
        g.Run(8.5);
        ASSERT_TRUE(g.Press("ClicktoContineButton"));
        ASSERT_TRUE(g.Ok(g.driver().Hold("JoyStick", {0, 1})));
        if (c.look != glm::vec2(0.0f)) ASSERT_TRUE(g.Ok(g.driver().Hold("LookArea", c.look)));
        g.engine().time.timeScale = c.scale;
        g.Run(1);
        CharacterControl* player = g.driver().Player();
        ASSERT_NE(player, nullptr);
        const Transform& body = player->gameObject->transform;
        auto* mover = player->gameObject->GetComponent<CharacterMover>();
        ASSERT_NE(mover, nullptr);
        EXPECT_TRUE(Finite(body.position()));
        EXPECT_TRUE(Finite(body.rotation()));
        EXPECT_TRUE(Finite(mover->velocity()));
        EXPECT_TRUE(std::isfinite(player->rotationX));
        EXPECT_TRUE(std::isfinite(g.engine().time.time));
        EXPECT_LE(g.engine().time.timeScale, Time::kMaxTimeScale);
        // Sane input again: he walks back from where the stick took him (a wall, maybe).
        if (c.look != glm::vec2(0.0f)) ASSERT_TRUE(g.Ok(g.driver().Release("LookArea")));
        g.engine().time.timeScale = 1;
        ASSERT_TRUE(g.Ok(g.driver().Release("JoyStick")));
        ASSERT_TRUE(g.Ok(g.driver().Hold("JoyStick", {0, -1})));
        const glm::vec3 before = body.position();
        g.Run(1);
        EXPECT_TRUE(Finite(body.position()));
        EXPECT_GT(glm::distance(before, body.position()), 0.5f) << "the stick no longer moves him";
        EXPECT_TRUE(g.Ok(g.driver().Release("JoyStick")));
    }
}

}  // namespace
}  // namespace nl
