// The code on the geography classroom's wall after the footage: its figures stand in the
// room, in front of the wall's face, where he can see them, and the word for password
// stands above them on screen only while he looks at the wall from inside the room.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

void WakeAfterFootage(test::GameHarness& g) {
    g.settings().SetInt("h", 0);
    g.settings().SetInt("English", 0);
    g.settings().SetInt("cin", 1);
    for (const char* k : {"jk", "jd", "ck", "cd", "ta", "tv", "rvp"}) g.settings().SetInt(k, 1);
    g.settings().SetInt("cam", 2);
    g.Start("3SchoolAblock");
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    g.Run(1);
}

TEST(AblockPasswordWall, EveryStrokeOfTheCodeIsSeenFromWhereHeWakes) {
    test::GameHarness g;
    WakeAfterFootage(g);
    ASSERT_TRUE(g.Shown("PasswordWorl"));
    const glm::vec3 eye = g.Find("PlayerCamera")->transform.position();
    int strokes = 0;
    for (const char* figure : {"Three", "Five", "Seven"}) {
        GameObject* f = g.Find(std::string("PasswordWorl/") + figure);
        ASSERT_NE(f, nullptr) << figure;
        for (Transform* stroke : f->transform.children()) {
            ++strokes;
            // A stroke's origin is the middle of its bottom face; aim a little above it.
            const glm::vec3 at = stroke->position() + glm::vec3(0, 0.02f, 0);
            RaycastHit hit;
            const bool blocked =
                g.scene().System<PhysicsWorld>().Raycast(eye, at - eye, hit, glm::distance(eye, at) - 0.01f);
            EXPECT_FALSE(blocked) << figure << ": a wall stands before the stroke at x " << at.x;
        }
    }
    EXPECT_EQ(strokes, 5 + 5 + 3) << "the strokes of 3, 5 and 7";
}

TEST(AblockPasswordWall, TheWordShowsAboveTheCodeOnlyWhileTheWallIsInView) {
    test::GameHarness g;
    WakeAfterFootage(g);
    Text* word = g.Get<Text>("PasswordWorlText");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->text, "密码");
    // Facing the television, the wall behind him.
    g.Frames(2);
    EXPECT_FALSE(word->enabled) << "the wall is behind him";
    ASSERT_EQ(g.driver().Aim("PasswordWorl/Five"), "");
    g.Frames(2);
    ASSERT_TRUE(word->enabled) << "he looks at the code";
    const Rect box = word->gameObject->GetComponent<RectTransform>()->CanvasRect();
    const Rect cross = g.Find("Crosshair")->GetComponent<RectTransform>()->CanvasRect();
    EXPECT_NEAR(box.center().x, cross.center().x, 40) << "above the middle figure";
    EXPECT_LT(box.max.y, cross.min.y) << "above the figures, clear of the crosshair";
    // Out in the corridor: through the open door he still sees it; further east the
    // classroom's wall stands between.
    ASSERT_TRUE(g.Ok(g.driver().WalkTo({46.3f, 1.158f, 45.4f})));
    ASSERT_TRUE(g.Ok(g.driver().WalkTo({46.2f, 1.158f, 42.5f})));
    ASSERT_EQ(g.driver().Aim("PasswordWorl/Five"), "");
    g.Frames(2);
    EXPECT_TRUE(word->enabled) << "seen through the open door";
    ASSERT_TRUE(g.Ok(g.driver().WalkTo({50.0f, 1.158f, 42.5f})));
    ASSERT_EQ(g.driver().Aim("PasswordWorl/Five"), "");
    g.Frames(2);
    EXPECT_FALSE(word->enabled) << "the wall stands between";
}

}  // namespace
}  // namespace nl
