// The scripted figures in the apparition room: the girl walking at the player, Milena's
// walk and turn, the black ghost's touch, the cut scene creature's growl and chase.
#include <gtest/gtest.h>

#include "app/TestApparitionRoom.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/GameScenes.h"
#include "game/combat/BlackGhost.h"
#include "game/combat/CreautureCut.h"
#include "game/combat/MilenaScript.h"
#include "game/combat/Zombie.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

// gtest builds a new fixture for each test, so every test gets a newly loaded room and none sees
// figures that another has moved.
struct ApparitionRoom : ::testing::Test {
    test::GameHarness g{[](SceneManager& m) {
        RegisterGameScenes(m);
        m.Register("ApparitionRoom", BuildApparitionRoom);
    }};
    void SetUp() override { g.Start("ApparitionRoom"); }
    // The result of Find is used unchecked, so the name must belong to an object in the room.
    glm::vec3 At(const char* o) { return g.Find(o)->transform.position(); }
    float Apart(const char* a, const char* b) { return glm::distance(At(a), At(b)); }
};

TEST_F(ApparitionRoom, TheGirlWalksAtThePlayerAndMilenaToHerSeat) {
    float girl = Apart("HorrorGirl", "Player");
    g.Run(5);
    // Five seconds at 0.8 m/s make about 4 m; asking for 3 leaves a metre for setting off.
    EXPECT_LT(Apart("HorrorGirl", "Player"), girl - 3.0f) << "about 0.8 m/s towards him";
    EXPECT_GT(g.Get<Animator>("HorrorGirl")->GetFloat("hiz"), 0.3f);
    g.Run(7);
    EXPECT_LT(Apart("Milena", "MilenaSeat"), 0.6f);
    // Turning to the player.
    ASSERT_TRUE(g.Press("MilenaSitButton"));
    g.Run(1);
    glm::vec3 facing = g.Find("Milena")->transform.forward();
    glm::vec3 toPlayer = glm::normalize(At("Player") - At("Milena"));
    // This is the dot product of the two directions on the floor plane. Height is left out, as she
    // turns about the upright axis. A value of 0.95 allows roughly 18 degrees off.
    EXPECT_GT(facing.x * toPlayer.x + facing.z * toPlayer.z, 0.95f);
    EXPECT_TRUE(g.Shown("MilenaSingSound"));
    ASSERT_TRUE(g.Press("MilenaLeaveButton"));
    g.Run(8);
    EXPECT_LT(Apart("Milena", "MilenaExit"), 0.8f);
    EXPECT_FALSE(g.Shown("MilenaSingSound"));
}

TEST_F(ApparitionRoom, TouchingTheBlackGhostKillsItsCreatureOnce) {
    g.Run(1.5);  // the creature has its health
    // The creature is reached through the ghost's own reference, so the health checked here is
    // that of the creature the ghost acts on.
    Zombie* z = g.Get<BlackGhost>("BlackGhostFigure")->zs;
    ASSERT_GT(z->Healt, 0.0f);
    ASSERT_TRUE(g.driver().WalkTo({0, 0, 3.6f}).empty());
    g.Frames(3);
    EXPECT_FALSE(g.Shown("BlackGhostFigure/Figure"));
    EXPECT_FALSE(g.Shown("GhostScream"));
    EXPECT_TRUE(g.Shown("GhostBlood"));
    EXPECT_LE(z->Healt, 0.0f);
    g.Run(2);
    // Touched again with its creature dead: nothing more happens to the creature.
    float after = z->Healt;
    // She has to be left before she can be touched again, so the player steps back to z 1 and then
    // returns to the spot of the first touch.
    ASSERT_TRUE(g.driver().WalkTo({0, 0, 1}).empty());
    ASSERT_TRUE(g.driver().WalkTo({0, 0, 3.6f}).empty());
    g.Frames(3);
    EXPECT_EQ(z->Healt, after);
}

TEST_F(ApparitionRoom, TheCutCreatureWalksToItsGoalGrowlsThenComesForThePlayer) {
    auto* c = g.Get<CreautureCut>("CutCreature");
    // The two checks bracket the growl: not yet at 9.5 s, although the goal is reached, and under
    // way at 10.5 s.
    g.Run(9.5);
    EXPECT_LT(Apart("CutCreature", "CutGoal"), 0.6f);
    EXPECT_FALSE(c->anim->GetBool("growl"));
    g.Run(1);
    EXPECT_TRUE(c->anim->GetBool("growl"));
    EXPECT_TRUE(g.Shown("GrowlSound"));
    EXPECT_EQ(c->agent->speed, 0.0f);
    // Measured while the creature stands with speed 0, so the later drop in distance comes from
    // the chase.
    float before = Apart("CutCreature", "Player");
    g.Run(5);
    EXPECT_FALSE(c->anim->GetBool("growl"));
    EXPECT_TRUE(c->PlayerHedef1Bool);
    EXPECT_FALSE(c->GrowlHedef1Bool);
    g.Run(3);
    EXPECT_LT(Apart("CutCreature", "Player"), before - 1.5f);
}

TEST_F(ApparitionRoom, ACutCreatureWithoutAFlagStandsStill) {
    // As authored without GrowlHedef1Bool (the scene has not started it yet).
    auto* still = g.Get<CreautureCut>("CutCreature");
    still->GrowlHedef1Bool = false;
    glm::vec3 start = At("CutCreature");
    // Twelve seconds is longer than the 10.5 s in which a flagged creature walks to its goal and
    // growls, so standing still here is not just a late start.
    g.Run(12);
    EXPECT_LT(glm::distance(At("CutCreature"), start), 0.05f);
    EXPECT_FALSE(still->PlayerHedef1Bool);
}

}  // namespace
}  // namespace nl
