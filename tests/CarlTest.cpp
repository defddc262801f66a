// Carl in the footage room: his walk to the doors, his lines at them, the hint stage, and
// the Block B door's set-up once the chapter reports the basement key.
#include <string>

#include <gtest/gtest.h>

#include "app/TestFootageRoom.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/combat/CarlAI.h"
#include "game/combat/CarlAiAblock.h"
#include "game/meta/SoruCarlInt.h"
#include "game/shell/DilNumber.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

struct FootageRoom : ::testing::Test {
    test::GameHarness g{[](SceneManager& m) {
        RegisterGameScenes(m);
        m.Register("FootageRoom", BuildFootageRoom);
    }};
    // The half second lets the room settle before a test acts, so the times in the tests count
    // from after it.
    void SetUp() override {
        g.Start("FootageRoom");
        g.Run(0.5);
    }
    CarlAiAblock* carl() { return g.Get<CarlAiAblock>("Carl"); }
    glm::vec3 Where() { return g.Find("Carl")->transform.position(); }
    // A straight-line distance between the two objects' origins, height included, so it need not
    // reach zero when he stands on the spot.
    float Near(const char* spot) { return glm::distance(Where(), g.Find(spot)->transform.position()); }
    // Runs until `done` or `limit` seconds; the time it took.
    double Until(std::function<bool()> done, double limit) {
        // The condition is tested first and then after every 0.1 s step, so the result is 0 if it
        // already holds. Running out of time gives about the limit and no failure, which is why
        // callers check the condition again afterwards.
        double t = 0;
        while (!done() && t < limit) g.Run(0.1), t += 0.1;
        return t;
    }
};

TEST_F(FootageRoom, CarlWalksToBothDoorsAndSpeaksAtThem) {
    glm::vec3 start = Where();
    ASSERT_TRUE(g.Press("CarlStartButton"));
    // The checks sit on either side of the 2 s start: still in place at 1.8 s, walking at 2.8 s.
    g.Run(1.8);
    EXPECT_LT(glm::distance(Where(), start), 0.05f) << "he sets off 2 s after the opening shot";
    g.Run(1.0);
    EXPECT_GT(carl()->anim->GetFloat("hiz"), 0.5f) << "walking";
    // The second target's object appearing is the sign that he has arrived at the first door.
    double walk = Until([&] { return g.Shown("CarlHedef2"); }, 15);
    ASSERT_TRUE(g.Shown("CarlHedef2")) << "Carl never reached the first door";
    EXPECT_LT(Near("Hedef1"), 1.3f);
    EXPECT_GT(walk, 2.0f) << "at a walking pace";
    // Times from here run from his arrival: the first line shows at 2.3 s, is gone by 6.3 s, and
    // the second shows at 10.3 s.
    g.Run(2.3);
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; Dude I think I saw someone inside");
    EXPECT_EQ(carl()->SublitleText->color, carl()->SublitleImageColorCARL);
    g.Run(4);
    EXPECT_EQ(g.TextOf("SubtitleText"), "");
    g.Run(4);
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; Anyway, I must have misunderstood.");
    // The hint stage must not move yet; it becomes 1 when he asks for the key at the second door.
    EXPECT_EQ(carl()->scis->CameraSoruInt, 0);
    // About 10 s after arriving he heads for the second door and asks for the key there.
    Until([&] { return carl()->scis->CameraSoruInt == 1; }, 20);
    EXPECT_LT(Near("Hedef2"), 1.2f);
    EXPECT_EQ(carl()->scis->CameraSoruInt, 1);
    EXPECT_EQ(g.TextOf("SubtitleText"),
              "CARL; The basement key must be inside, would you mind taking the basement key from inside?");
    g.Run(1.0);
    EXPECT_LT(carl()->anim->GetFloat("hiz"), 0.1f) << "standing at the door";
}

TEST_F(FootageRoom, TheBasementKeySendsCarlToSetUpTheBlockBDoorOnce) {
    // The language is chosen before the report, so the lines that follow are all expected in it.
    carl()->dns->Select(Lang::Cince);
    carl()->BBlockDoorHedef1 = true;
    // By now the request flag has been cleared and the other flag raised in its place, which keeps
    // the routine from being started again.
    g.Run(3.5);
    EXPECT_FALSE(carl()->BBlockDoorHedef1);
    EXPECT_TRUE(carl()->BBlockDoorIEBool);
    g.Run(1.0);
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; 在我们下到地下室之前，我们先检查一下“B”区，然后再看看上层。");
    EXPECT_EQ(carl()->scis->CameraSoruInt, 2);
    // The line is taken away 5.5 s later; with the routine started every frame for 3 s a
    // later copy would still be showing it.
    g.Run(6.0);
    EXPECT_EQ(g.TextOf("SubtitleText"), "");
    // At 10.5 s after the report the lock is not there yet, so the set-up falls between this check
    // and the next.
    EXPECT_FALSE(g.Shown("PadLock"));
    g.Run(5.2);  // 15.7 s after the report
    EXPECT_TRUE(g.Shown("PadLock"));
    EXPECT_TRUE(g.Shown("BBlockDoorCollider"));
    EXPECT_FALSE(g.Shown("PadLockNull"));
    EXPECT_TRUE(g.Shown("PasswordWorl"));
    EXPECT_EQ(g.TextOf("PasswordWorl"), "密码");
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; 输入密码啊老哥？您还记得密码吗？密码：357");
    EXPECT_LT(Near("Hedef3"), 1.0f);
    // Eight seconds is longer than the 5.5 s after which the earlier line was removed, so a timed
    // removal would have shown by now.
    g.Run(8);
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; 输入密码啊老哥？您还记得密码吗？密码：357") << "the last line stays";
}

TEST_F(FootageRoom, WithNoLanguageCarlStillSetsUpTheDoorButWritesNothing) {
    // Clears the flag of each language by hand, so no language is chosen when Carl comes to speak.
    for (Lang l : {Lang::English, Lang::Turkce, Lang::ruski, Lang::Ispanyolca, Lang::Almanca, Lang::Fransizca, Lang::Cince})
        carl()->dns->Flag(l) = 0;
    carl()->BBlockDoorHedef1 = true;
    g.Run(4.5);
    EXPECT_EQ(g.TextOf("SubtitleText"), "");
    // 4.5 s and 11.2 s make 15.7 s, the same moment at which the test with a language finds the
    // lock. Steps that hung on a written line would be missing here.
    g.Run(11.2);
    EXPECT_TRUE(g.Shown("PadLock"));
    EXPECT_EQ(carl()->scis->CameraSoruInt, 2);
    EXPECT_EQ(g.TextOf("SubtitleText"), "");
}

TEST_F(FootageRoom, InBlockBCarlSaysTheCourtIsLockedThenLadiesFirst) {
    // Set before the routine is started, so that it runs with Carl already in Block B.
    carl()->Bblock = true;
    carl()->BblockCameraStartVoid();
    // The lines are awaited by their text rather than at fixed times, since his walk decides when
    // they come.
    Until([&] { return g.TextOf("SubtitleText") == "CARL; Oops, the door of the basketball court is locked"; }, 20);
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; Oops, the door of the basketball court is locked");
    EXPECT_TRUE(carl()->anim->GetBool("look"));
    Until([&] { return g.TextOf("SubtitleText") == "CARL; Ladies first"; }, 25);
    EXPECT_EQ(g.TextOf("SubtitleText"), "CARL; Ladies first");
    EXPECT_LT(Near("Hedef2"), 1.2f);
}

TEST_F(FootageRoom, CarlTheFollowerKeepsHisDistance) {
    auto* follower = g.Find("Carl")->AddComponent<CarlAI>();
    // Both behaviours would steer the same agent, so the first is switched off before any frame
    // runs with the follower in place.
    carl()->enabled = false;
    follower->agent = carl()->agent;
    follower->anim = carl()->anim;
    follower->hedef = &g.Find("Hedef2")->transform;
    // The distance at which he stops. The checks allow for it loosely, from 0.9 to 1.6 m, and
    // expect the agent to be switched off once he stands.
    follower->Durma = 1.5f;
    g.Run(12);
    EXPECT_LT(Near("Hedef2"), 1.6f);
    EXPECT_GT(Near("Hedef2"), 0.9f) << "he stops short of his target";
    EXPECT_FALSE(follower->agent->enabled);
}

}  // namespace
}  // namespace nl
