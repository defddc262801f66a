// The driver's player moves in the test room: walking along the nav mesh with the stick,
// turning with the look area, holding and letting go of widgets, and clear failures when
// a place can't be reached, the player gets stuck or a panel covers the controls.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/PlayScript.h"
#include "app/TestRooms.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/CharacterControl.h"
#include "game/shell/MouseSensivity.h"
#include "tests/GameHarness.h"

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

// The test room with a shallow zone across the south room, 10 cm deep: a step at five times
// the speed carries the hands through it. "InStrip" is shown while the interaction collider is in it.
struct StripFeeler : Behaviour {
    GameObject* mark = nullptr;
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject->CompareTag("actioncol")) mark->SetActive(true);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.gameObject->CompareTag("actioncol")) mark->SetActive(false);
    }
};

void BuildStripRoom(Scene& s) {
    BuildTestRoom(s);
    GameObject* strip = s.CreateObject("StripZone");
    strip->tag = "Strip";
    strip->transform.localPosition = {0, 1, -2.5f};
    auto* box = strip->AddComponent<BoxCollider>();
    box->size = {6, 2, 0.1f};
    box->isTrigger = true;
    GameObject* mark = s.CreateObject("InStrip");
    mark->SetActive(false);
    strip->AddComponent<StripFeeler>()->mark = mark;
}

// The test room with a look sensitivity far below anything the settings offer, held
// there whatever the store loaded.
struct SlowLook : Behaviour {
    CharacterControl* cc = nullptr;
    void Update() override { cc->mss->SensivityPref = 1e-30f; }
};

void BuildSlowLookRoom(Scene& s) {
    BuildTestRoom(s);
    auto* cc = s.Find("Player")->GetComponent<CharacterControl>();
    s.CreateObject("SlowLook")->AddComponent<SlowLook>()->cc = cc;
}

int RunPlay(const std::string& text, std::string* failure) {
    return test::RunPlayText(text, "p.play",
                             [](SceneManager& m) {
                                 RegisterTestRooms(m);
                                 m.Register("BlockedRoom", BuildBlockedRoom);
                                 m.Register("StripRoom", BuildStripRoom);
                                 m.Register("SlowLookRoom", BuildSlowLookRoom);
                             },
                             failure);
}

TEST(PlayerDriver, NewMovesAreCheckedBeforeTheRun) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"walkto 1 two 3\n", "p.play:1: \"walkto\" needs numbers within float range, not \"two\""},
        {"walk\n", "p.play:1: \"walk\" takes 1 argument(s)"},
        {"look 90\n", "p.play:1: \"look\" takes 2 argument(s)"},
        {"hold JoyStick 0\n", "p.play:1: \"hold\" takes an object and, optionally, X and Y"},
        {"aim\n", "p.play:1: \"aim\" takes 1 argument(s)"},
        {"aim Key3 Key5\n", "p.play:1: \"aim\" takes 1 argument(s)"},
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

// A walk ends with the hands in the zone, however shallow and however fast the step that
// reached it, and the zone knows it.
TEST(PlayerDriver, AWalkEndsOnlyWithTheHandsInTheZone) {
    for (const char* speed : {"1", "5"}) {
        std::string failure;
        EXPECT_EQ(RunPlay(std::string("start StripRoom\nwait 1\ntimescale ") + speed +
                              "\nwalk Strip\ntimescale 1\nwait 0.1\nexpect shown InStrip\nwait 0.5\nexpect shown InStrip\n",
                          &failure),
                  0)
            << "time scale " << speed << ": " << failure;
    }
}

// The home story with every walk, press and wait a frame longer: the walk from the chair
// to the table then reaches the table's zone while turning round it, and the step in
// carries the hands out again. The walk goes on until they are in it.
TEST(PlayerDriver, TheHomeStoryHoldsWhenEveryStepTakesAFrameLonger) {
    std::ifstream in(std::string(NL_PLAYS_DIR) + "/home_story.play");
    ASSERT_TRUE(in);
    std::string line, text;
    while (std::getline(in, line)) {
        text += line + "\n";
        if (line.rfind("walk ", 0) == 0 || line.rfind("press ", 0) == 0 || line.rfind("wait ", 0) == 0) text += "frames 1\n";
    }
    std::string failure;
    EXPECT_EQ(RunPlay(text, &failure), 0) << failure;
}

// Aiming at a key of the puzzle room's keypad by name puts the crosshair on it from
// wherever the walk stopped: the thin aim ray then lies in the key's zone and its button shows.
TEST(PlayerDriver, AimPutsTheCrosshairOnTheKeyFromWhereverThePlayerStands) {
    struct Case {
        const char* spot;
        const char* key;
        const char* hand;
    } cases[] = {
        {"-2 0 3.05", "Key3", "Keypad3Hand"},   {"-2.2 0 2.9", "Key3", "Keypad3Hand"},
        {"-1.75 0 3.1", "Key7", "Keypad7Hand"}, {"-2.3 0 3.0", "KeyRed", "KeypadRedHand"},
        {"-1.8 0 2.85", "KeyGreen", "KeypadGreenHand"}, {"-2.1 0 3.15", "Key1", "KeypadWrongHand"},
    };
    for (auto& c : cases) {
        std::string failure;
        // Each key after looking well away from it, up and to the side.
        EXPECT_EQ(RunPlay(std::string("start PuzzleRoom\nwait 0.5\nwalkto ") + c.spot + "\nlook 120 30\naim " + c.key +
                              "\nexpect shown " + c.hand + "\nexpect shown CrossAim\naim Key5\nexpect shown Keypad5Hand\n" +
                              "expect hidden " + c.hand + "\n",
                          &failure),
                  0)
            << c.spot << " " << c.key << ": " << failure;
    }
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
        {"start SlowLookRoom\nwait 1\nlook 90 0\n", "p.play:3: look 90 0: the look sensitivity 1e-30 is too low: the turn would take more than 600 frames of dragging"},
        {"start SlowLookRoom\nwait 1\nwalk LampZone\n",
         "p.play:3: walk LampZone: the look sensitivity 1e-30 is too low to turn while walking"},
        {"start TestRoom\naim Nowhere\n", "p.play:2: aim Nowhere: no object named \"Nowhere\" in scene \"TestRoom\""},
        {"start TestRoom\naim Lamp\n", "p.play:2: aim Lamp: \"Lamp\" is not shown"},
        {"start TestRoom\naim JoyStick\n", "p.play:2: aim JoyStick: \"JoyStick\" is on the screen, not in the world"},
        {"start TestRoom\nwait 0.5\nwalkto -5 0 3.6\naim MedkitGO\n",
         "p.play:4: aim MedkitGO: \"MedkitGO\" is out of the tilt's reach: it lies "},
        {"start SlowLookRoom\nwait 1\naim LampPost\n",
         "p.play:3: aim LampPost: the view did not settle on \"LampPost\": the look sensitivity 1e-30 is too low"},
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
