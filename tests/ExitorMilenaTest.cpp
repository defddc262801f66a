// Milena in the yard on the first arrival: the player walks slowly while she is seen, and
// after each of her scenes at the yard's pace (4), not the street's; her leaving by herself
// 30 s after she sat down slows him for 3 s even when he walked up to her before.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "game/player/CharacterControl.h"
#include "tests/GameHarness.h"

namespace {

using namespace nl;

// Metres a second the player covers on flat ground with the stick fully forward.
float GroundSpeed(test::GameHarness& g) {
    GameObject* body = g.driver().Player()->gameObject;
    const glm::vec3 from = body->transform.position();
    EXPECT_EQ(g.driver().Hold("JoyStick", {0.0f, 1.0f}), "");
    g.Run(0.5);
    EXPECT_EQ(g.driver().Release("JoyStick"), "");
    glm::vec3 d = body->transform.position() - from;
    d.y = 0;
    return glm::length(d) / 0.5f;
}

float WalkingSpeed(test::GameHarness& g) { return g.driver().Player()->walkingSpeed; }

struct Yard {
    test::GameHarness g;
    // From the street through the gate, and past Milena's walk across the north yard.
    void ToTheBench() {
        g.Start("2SchoolExitor");
        g.Run(8.2);
        ASSERT_TRUE(g.Press("ClicktoContineButton"));
        EXPECT_FLOAT_EQ(WalkingSpeed(g), 7.5f) << "the street's pace";
        ASSERT_TRUE(g.Walk("Door10"));
        ASSERT_TRUE(g.Press("ExitorDoorHand"));
        g.Run(1.5);
        ASSERT_EQ(g.driver().WalkTo({44, 1.251f, 70}), "");
        ASSERT_TRUE(g.Walk("Door15"));
        ASSERT_TRUE(g.Walk("Door17"));
        g.Run(0.5);
        EXPECT_FLOAT_EQ(WalkingSpeed(g), 2.7f) << "while she walks across";
        g.Run(5);
        EXPECT_FLOAT_EQ(WalkingSpeed(g), 4.0f) << "after her walk across";
        EXPECT_NEAR(GroundSpeed(g), 4.0f, 0.4f);
        ASSERT_EQ(g.driver().WalkTo({67, 1.251f, 47}), "");
        ASSERT_TRUE(g.Walk("Door18"));
    }
};

TEST(ExitorMilena, WalkedUpToSheGoesAndAt30SecondsHerLeavingSlowsHimAgain) {
    Yard y;
    y.ToTheBench();
    test::GameHarness& g = y.g;
    ASSERT_TRUE(g.Shown("MilenaSitGO"));
    const double satAt = g.engine().time.time;
    ASSERT_TRUE(g.Walk("Door19"));
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 2.7f) << "walked up to her";
    g.Run(3.5);
    EXPECT_FALSE(g.Shown("MilenaSitGO"));
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 4.0f) << "after her seated scene";
    EXPECT_NEAR(GroundSpeed(g), 4.0f, 0.4f);
    // Her leaving by herself, timed from when she sat down, still runs.
    g.Run(30.5 - (g.engine().time.time - satAt));
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 2.7f) << "at 30 s after she sat down";
    EXPECT_NEAR(GroundSpeed(g), 2.7f, 0.3f);
    g.Run(3.0);
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 4.0f) << "3 s later";
    EXPECT_FALSE(g.Shown("MilenaSitGO"));
}

TEST(ExitorMilena, LeftAloneSheLeavesAt30SecondsAndTheYardsPaceFollows) {
    Yard y;
    y.ToTheBench();
    test::GameHarness& g = y.g;
    const double satAt = g.engine().time.time;
    g.Run(29.5 - (g.engine().time.time - satAt));
    EXPECT_TRUE(g.Shown("MilenaSitGO"));
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 4.0f);
    g.Run(1.0);
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 2.7f) << "while she gets up and leaves";
    g.Run(3.0);
    EXPECT_FALSE(g.Shown("MilenaSitGO"));
    EXPECT_FLOAT_EQ(WalkingSpeed(g), 4.0f);
    EXPECT_NEAR(GroundSpeed(g), 4.0f, 0.4f);
}

}  // namespace
