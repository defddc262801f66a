// The driver's player moves in the test room: walking along the nav mesh with the stick,
// turning with the look area, holding and letting go of widgets, and clear failures when
// a place can't be reached, the player gets stuck or a panel covers the controls.
#include <gtest/gtest.h>

#include "app/PlayScript.h"
#include "app/TestRooms.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// The test room with the doorway shut by something the nav mesh does not know of (a
// moving body standing in it).
void BuildBlockedRoom(Scene& s) {
    BuildTestRoom(s);
    GameObject* o = s.CreateObject("Crate");
    o->transform.localPosition = {0, 1, 0};
    auto* box = o->AddComponent<BoxCollider>();
    box->size = {1.8f, 2, 0.6f};
    box->kinematic = true;
}

int RunPlay(const std::string& text, std::string* failure) {
    Options o;
    o.headless = true;
    o.dataDir = test::TempDir("driver");
    PlayScript script;
    std::string error;
    if (!script.Parse(text, "p.play", &error)) {
        *failure = error;
        return 2;
    }
    PlayRunner r(o);
    r.extraScenes = [](SceneManager& m) {
        RegisterTestRooms(m);
        m.Register("BlockedRoom", BuildBlockedRoom);
    };
    int rc = r.Run(script);
    *failure = r.failure();
    return rc;
}

TEST(PlayerDriver, NewMovesAreCheckedBeforeTheRun) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"walkto 1 two 3\n", "p.play:1: \"walkto\" needs numbers, not \"two\""},
        {"walk\n", "p.play:1: \"walk\" takes 1 argument(s)"},
        {"look 90\n", "p.play:1: \"look\" takes 2 argument(s)"},
        {"hold JoyStick 0\n", "p.play:1: \"hold\" takes an object and, optionally, X and Y"},
    };
    for (auto& c : cases) {
        PlayScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(c.text, "p.play", &error)) << c.text;
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST(PlayerDriver, WalksLooksAndHoldsAsAPlayerWould) {
    std::string failure;
    EXPECT_EQ(RunPlay("start TestRoom\nwait 1\n"
                  "hold JoyStick 0 1\nwait 0.3\nexpect shown FootStepAsphalt\nrelease JoyStick\nwait 0.1\n"
                  "expect hidden FootStepAsphalt\n"
                  "walk LampZone\nexpect shown LampHand\npress LampHand\nexpect shown Lamp\n"
                  "walkto -5 0 4\nexpect shown MedkitHand\nexpect hidden LampHand\n"
                  "look 180 -30\nlook 45 10\n"
                  "hold CrouchButton\nrelease CrouchButton\nwalkto 0 0 -5\n",
                  &failure),
              0)
        << failure;
}

TEST(PlayerDriver, FailuresSayWhatWentWrong) {
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"start TestRoom\nwalk Nowhere\n", "p.play:2: walk Nowhere: there is no trigger zone tagged \"Nowhere\""},
        {"start TestRoom\nwalkto 0 0 30\n",
         "p.play:2: walkto 0 0 30: cannot walk to (0.00, 0.00, 30.00): destination is not on the nav mesh"},
        {"start BlockedRoom\nwait 1\nwalk LampZone\n", "p.play:3: walk LampZone: stuck at ("},
        {"start TestRoom\nlook 0 80\n", "p.play:2: look 0 80: the view turned to yaw 0.00 pitch 45.00 (the tilt stops at 45.00)"},
        {"start TestRoom\nrelease JoyStick\n", "p.play:2: release JoyStick: \"JoyStick\" is not held"},
        {"start TestRoom\nwait 1\nhold LampHand\n", "p.play:3: hold LampHand: \"LampHand\" is not shown"},
        {"start TestRoom\nwait 1\npress PauseButton\nwalk LampZone\n",
         "p.play:4: walk LampZone: the movement stick is covered by \"PauseGamePanel\""},
    };
    for (auto& c : cases) {
        std::string failure;
        EXPECT_EQ(RunPlay(c.script, &failure), 1) << c.script;
        EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << failure;
    }
}

}  // namespace
}  // namespace nl
