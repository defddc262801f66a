// The home chapter "1Home" on the real engine: the scene as the game builds it, the zones
// reported as the physics step reports them, buttons pressed only when shown, and the
// labels, shown objects, cameras and stored keys checked as a player would see them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/chapters/home/Home.h"
#include "game/shell/DilNumber.h"
#include "game/meta/Basarimlar.h"
#include "game/player/CharacterControl.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/MouseSensivity.h"
#include "game/text/HomeText.h"
#include "tests/GameHarness.h"
#include "tests/KillChild.h"

namespace nl {
namespace {

std::string En(const Msg& m) { return std::string(m[Lang::English]); }

class HomeGame : public test::GameHarness {
public:
    // With no language every flag of the scene's DilNumber is 0 once the scene is loaded
    // (stored flags that choose none give English).
    explicit HomeGame(std::optional<Lang> lang = Lang::English, const std::string& dir = test::TempDir("game"))
        : GameHarness(RegisterGameScenes, dir), noLanguage_(!lang) {}

    void Load() {
        Start("1Home");
        home = Get<Home>("ActionCol");
        ASSERT_NE(home, nullptr);
        if (noLanguage_)
            for (int i = 0; i < kLangCount; ++i) home->dns->Flag(Lang(i)) = 0;
    }
    // Loads, continues from the loading panel and lets the opening play out.
    void Begin() {
        Load();
        Run(8.1);
        ASSERT_TRUE(Press("ClicktoContineButton"));
        Run(19.6);
    }

    std::string Subtitle() { return TextOf("SubtitleText"); }
    glm::vec4 SubtitleColor() { return Get<Text>("SubtitleText")->color; }
    bool CameraOn(Camera* c) { return c && c->enabled && c->gameObject->activeInHierarchy(); }
    bool Bool(Animator* a, const char* name) { return a && a->GetBool(name); }

    // Stands the player where the zone with the tag reaches his hands, facing its middle,
    // and lets a physics step report it.
    void Stand(const std::string& tag) { EXPECT_TRUE(GameHarness::Stand(tag)) << tag; }
    // Back to the middle of the hall, where no zone reaches.
    void Leave(const std::string&) { Teleport(-1.5f, 3.0f, 0); }
    // Stands the body at (x, z) facing `yaw` and lets a physics step report what it reaches.
    void Teleport(float x, float z, float yaw) {
        GameObject* p = Find("Player");
        p->transform.localPosition = {x, 1.0f, z};
        p->transform.SetLocalEulerAngles({0, yaw, 0});
        Frames(2);  // one physics step at least
    }
    // Steps into the zone and presses what it shows, as a finger would.
    ::testing::AssertionResult Use(const std::string& tag, const std::string& button) {
        Stand(tag);
        auto r = Press(button);
        Frames(1);
        return r;
    }

    // From the opening to sitting on the chair with the teapot on the table.
    void SitDown() {
        Begin();
        ASSERT_TRUE(Use("Nesne1", "KattleStoveHand"));
        Leave("Nesne1");
        ASSERT_TRUE(Use("Nesne2", "KattleDeskHand"));
        Leave("Nesne2");
        ASSERT_TRUE(Use("Nesne3", "SitChairHand"));
    }
    // Sits, waits for the chair's cut scene and answers the ringing phone.
    void Answer() {
        SitDown();
        Leave("Nesne3");
        Run(10.2);
        ASSERT_TRUE(Use("Nesne4", "PhoneHand"));
    }

    size_t Routines(const std::string& name) {
        size_t n = 0;
        for (auto& r : scene().scheduler().List()) n += r.name == name;
        return n;
    }

    Home* home = nullptr;

private:
    bool noLanguage_ = false;
};

TEST(HomeOpening, PanelThenToiletFlushThenThePlayerStandsInTheToilet) {
    HomeGame g;
    g.Load();
    Home& h = *g.home;
    EXPECT_TRUE(g.CameraOn(h.CutSceneCam));
    EXPECT_FALSE(g.CameraOn(h.PlayerCam));
    EXPECT_FALSE(g.Shown("ZoneDoor4"));
    g.Run(5);
    EXPECT_FALSE(g.Shown("GirisPanel"));  // nothing starts before the player continues
    g.Run(3.1);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    g.Run(0.1);
    EXPECT_FALSE(g.Shown("LoadingPanelGO"));
    EXPECT_TRUE(g.Shown("GirisPanel"));
    EXPECT_TRUE(g.Shown("GirisPanelSound"));
    EXPECT_TRUE(g.Bool(h.GirisPANELAnim, "gp"));
    EXPECT_FALSE(h.ccs->enabled);  // nobody walks blind behind the panel and the cut scene
    g.Run(12.3);  // 12.4 s in
    EXPECT_TRUE(g.Shown("GirisPanelSound"));
    EXPECT_FALSE(g.Shown("ToiletflushSound"));
    g.Run(0.2);
    EXPECT_FALSE(g.Shown("GirisPanelSound"));
    EXPECT_TRUE(g.Shown("ToiletflushSound"));
    EXPECT_TRUE(g.Bool(h.CutSecene1Anim, "HC1"));
    EXPECT_FALSE(g.Shown("HudControls"));
    EXPECT_FALSE(g.Shown("ActionPlace"));
    EXPECT_TRUE(g.CameraOn(h.CutSceneCam));
    g.Run(6.5);  // 19.1 s in
    EXPECT_TRUE(g.CameraOn(h.PlayerCam));
    EXPECT_FALSE(g.CameraOn(h.CutSceneCam));
    EXPECT_FALSE(g.Shown("CutSceneCamGO"));
    EXPECT_FALSE(g.Shown("GirisPanel"));
    EXPECT_TRUE(g.Shown("HudControls"));
    EXPECT_TRUE(g.Shown("ActionPlace"));
    EXPECT_TRUE(h.ccs->enabled);
    EXPECT_FALSE(g.Shown("ZoneDoor4"));
    g.Run(0.5);
    EXPECT_TRUE(g.Shown("ZoneDoor4"));
}

TEST(HomeZones, EachTagShowsItsOwnButtonAndLeavingHidesThemAll) {
    HomeGame g;
    g.Begin();
    const std::pair<const char*, const char*> table[] = {
        {"Door1", "DoorToiletHand"}, {"Door2", "DoorKhickenHand"}, {"Nesne1", "KattleStoveHand"},
        {"Nesne2", "KattleDeskHand"}, {"Nesne3", "SitChairHand"},  {"Nesne4", "PhoneHand"},
        {"Door3", "ExitDoorHand"},   {"Door4", "HandWashHand"}};
    for (auto [tag, button] : table) {
        g.Stand(tag);
        for (auto [otherTag, other] : table) EXPECT_EQ(g.Shown(other), other == button) << "in " << tag << ": " << other;
        g.Leave(tag);
        for (auto [otherTag, other] : table) EXPECT_FALSE(g.Shown(other)) << "after " << tag << ": " << other;
    }
    // The reach also brushes walls and furniture; parting from them is leaving no zone.
    g.Stand("Door4");
    g.home->OnTriggerExit(*g.Find("Toilet/WallW")->GetComponent<Collider>());
    EXPECT_TRUE(g.Shown("HandWashHand"));
    g.Leave("Door4");
    // Buttons with a condition: the table once the teapot stands on it, the chair once sat on.
    g.home->kattleDeskbool = true;
    g.Stand("Nesne2");
    EXPECT_FALSE(g.Shown("KattleDeskHand"));
    g.home->phonefinishbool = false;
    g.Stand("Nesne3");
    EXPECT_FALSE(g.Shown("SitChairHand"));
    g.home->phonefinishbool = true;
    g.home->chairbool = true;
    g.Stand("Nesne3");
    EXPECT_FALSE(g.Shown("SitChairHand"));
}

// Where the table, the chair and the telephone stand close together, each place shows one
// hand: the table from the north, west and east, the telephone from every side without the chair's.
TEST(HomeZones, TheTableAnswersFromThreeSidesAndThePhoneNeverWithTheChair) {
    HomeGame g;
    g.Begin();
    struct Pose {
        float x, z, yaw;
        const char* shown;
    };
    const Pose poses[] = {{3.8f, 4.6f, 180, "KattleDeskHand"}, {2.1f, 3.4f, 90, "KattleDeskHand"},
                          {5.5f, 3.4f, -90, "KattleDeskHand"}, {6.5f, 0.6f, 0, "PhoneHand"},
                          {5.4f, 1.6f, 90, "PhoneHand"},       {7.5f, 1.6f, -90, "PhoneHand"},
                          {3.8f, 1.3f, 0, "SitChairHand"},     {4.6f, 2.3f, -90, "SitChairHand"}};
    for (const Pose& p : poses) {
        g.Teleport(p.x, p.z, p.yaw);
        for (const char* hand : {"KattleDeskHand", "SitChairHand", "PhoneHand"})
            EXPECT_EQ(g.Shown(hand), std::string(hand) == p.shown) << "at " << p.x << ", " << p.z << ": " << hand;
        g.Leave("");
    }
}

// A remark about a task that is then done goes at once; it does not stand over the task.
TEST(HomeRemarks, ARemarkGoesWhenItsTaskIsDone) {
    HomeGame g;
    g.Begin();
    ASSERT_TRUE(g.Use("Nesne2", "KattleDeskHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kTeapotFirst));
    g.Leave("Nesne2");
    ASSERT_TRUE(g.Use("Nesne1", "KattleStoveHand"));
    EXPECT_EQ(g.Subtitle(), "");
    g.Leave("Nesne1");
    ASSERT_TRUE(g.Use("Nesne3", "SitChairHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kTableFirst));
    g.Leave("Nesne3");
    ASSERT_TRUE(g.Use("Nesne2", "KattleDeskHand"));
    EXPECT_EQ(g.Subtitle(), "");
}

// A remark about something else is not cut short by a task done.
TEST(HomeRemarks, AnotherTaskDoneLeavesARemarkStanding) {
    HomeGame g;
    g.Begin();
    ASSERT_TRUE(g.Use("Door1", "DoorToiletHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kUnwashedHands));
    g.Leave("Door1");
    ASSERT_TRUE(g.Use("Nesne1", "KattleStoveHand"));
    g.Leave("Nesne1");
    ASSERT_TRUE(g.Use("Nesne2", "KattleDeskHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kUnwashedHands));
}

TEST(HomeRemarks, EachRemarkWhereItBelongsAndClearedSevenSecondsLater) {
    HomeGame g;
    g.Begin();
    // The toilet door remarks on unwashed hands each time it opens, never when it closes.
    ASSERT_TRUE(g.Use("Door1", "DoorToiletHand"));
    EXPECT_TRUE(g.Bool(g.home->DoorToilet, "Do1"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kUnwashedHands));
    g.Run(6.8);
    EXPECT_EQ(g.Subtitle(), En(HomeText::kUnwashedHands));
    g.Run(0.3);
    EXPECT_EQ(g.Subtitle(), "");
    ASSERT_TRUE(g.Use("Door1", "DoorToiletHand"));
    EXPECT_FALSE(g.Bool(g.home->DoorToilet, "Do1"));
    EXPECT_EQ(g.Subtitle(), "");
    ASSERT_TRUE(g.Use("Door1", "DoorToiletHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kUnwashedHands));
    g.Leave("Door1");

    // The table before the teapot: its button stays; the chair: teapot first, then the table.
    ASSERT_TRUE(g.Use("Nesne2", "KattleDeskHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kTeapotFirst));
    EXPECT_TRUE(g.Shown("KattleDeskHand"));
    g.Leave("Nesne2");
    ASSERT_TRUE(g.Use("Nesne3", "SitChairHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kTeapotFirst));
    // An older remark's clearing cuts a newer line short: 5 s after the first one...
    g.Run(5);
    ASSERT_TRUE(g.Use("Door3", "ExitDoorHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kTooLate));
    g.Run(2);
    EXPECT_EQ(g.Subtitle(), "");  // ...7 s after the first: gone after 2 s
    g.Leave("Door3");
    ASSERT_TRUE(g.Use("Nesne1", "KattleStoveHand"));
    g.Leave("Nesne1");
    ASSERT_TRUE(g.Use("Nesne3", "SitChairHand"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kTableFirst));
    EXPECT_FALSE(g.home->chairbool);
    g.Leave("Nesne3");

    // Washed hands: the basin's close-up, then the door opens without a word.
    g.Run(7.1);
    ASSERT_TRUE(g.Use("Door4", "HandWashHand"));
    EXPECT_EQ(g.home->HandWashInt, 1);
    EXPECT_TRUE(g.Shown("HandWashHandCam"));
    EXPECT_FALSE(g.CameraOn(g.home->PlayerCam));
    EXPECT_FALSE(g.Shown("ZoneDoor4"));
    EXPECT_TRUE(g.Shown("HandWashSound"));
    EXPECT_EQ(g.home->bs->HijyenInt, 1);
    g.Run(1);
    for (const char* control : {"HintButton", "PauseButton", "JoyStick"})
        EXPECT_FALSE(g.Shown(control)) << control << " over the basin's close-up";
    g.Run(11.1);
    EXPECT_FALSE(g.Shown("HandWashHandCam"));
    EXPECT_TRUE(g.CameraOn(g.home->PlayerCam));
    for (const char* control : {"HintButton", "PauseButton", "JoyStick"})
        EXPECT_TRUE(g.Shown(control)) << control << " after the basin's close-up";
    EXPECT_TRUE(g.Shown("HandWashSound"));
    ASSERT_TRUE(g.Use("Door1", "DoorToiletHand"));  // closes
    ASSERT_TRUE(g.Use("Door1", "DoorToiletHand"));  // opens
    EXPECT_TRUE(g.Bool(g.home->DoorToilet, "Do1"));
    EXPECT_EQ(g.Subtitle(), "");
}

TEST(HomeTeapot, FromTheStoveToTheTableWithTheTeaAchievement) {
    HomeGame g;
    g.Begin();
    EXPECT_TRUE(g.Shown("KattleSound"));
    ASSERT_TRUE(g.Use("Nesne1", "KattleStoveHand"));
    EXPECT_FALSE(g.Shown("KattleStove1"));
    EXPECT_TRUE(g.Shown("KattleHandle"));
    EXPECT_FALSE(g.Shown("KattleSound"));
    EXPECT_FALSE(g.Shown("ZoneNesne1"));  // the stove's zone goes with the teapot
    g.Stand("Nesne1");
    EXPECT_FALSE(g.Shown("KattleStoveHand"));
    ASSERT_TRUE(g.Use("Nesne2", "KattleDeskHand"));
    EXPECT_TRUE(g.Shown("KattleDesk"));
    EXPECT_FALSE(g.Shown("KattleHandle"));
    EXPECT_FALSE(g.Shown("KattleDeskHand"));
    EXPECT_TRUE(g.home->SitChair);
    EXPECT_EQ(g.home->bs->CaylarrnInt, 1);
    EXPECT_TRUE(g.Shown("BasarimPanel"));
    // A second take from the stove would put a second teapot in the hand.
    g.home->KattleStoveVoid();
    EXPECT_FALSE(g.Shown("KattleHandle"));
}

TEST(HomeChair, SittingPlaysTheCutSceneAndThePhoneRingsAfterTwoSeconds) {
    HomeGame g;
    g.SitDown();
    Home& h = *g.home;
    EXPECT_FALSE(g.Shown("SitChairHand"));
    EXPECT_FALSE(g.Shown("ChairMark"));
    h.SitChairVoid();  // sitting again starts no second scene and no second minute
    EXPECT_EQ(g.Routines("SitChairCutScene2IE"), 1u);
    EXPECT_EQ(g.Routines("AltEnd1IE"), 1u);
    g.Stand("Nesne3");
    EXPECT_FALSE(g.Shown("SitChairHand"));
    // Times from the press; the checks above took 0.05 s.
    g.Run(0.1);  // 0.15 s
    EXPECT_TRUE(g.CameraOn(h.CutSceneCam2));
    EXPECT_FALSE(g.CameraOn(h.PlayerCam));
    EXPECT_TRUE(g.Bool(h.CutSecene1Anim2, "cs"));
    EXPECT_FALSE(g.Shown("ActionPlace"));
    EXPECT_FALSE(h.ccs->enabled);
    g.Run(1.8);  // 1.95 s
    EXPECT_FALSE(g.Shown("PhonehSound"));
    g.Run(0.3);  // 2.25 s
    EXPECT_TRUE(g.Shown("PhonehSound"));
    g.Run(7.7);  // 9.95 s
    EXPECT_TRUE(g.CameraOn(h.CutSceneCam2));
    g.Run(0.3);  // 10.25 s
    EXPECT_FALSE(g.CameraOn(h.CutSceneCam2));
    EXPECT_TRUE(g.CameraOn(h.PlayerCam));
    EXPECT_TRUE(g.Shown("ActionPlace"));
    EXPECT_TRUE(h.ccs->enabled);
    EXPECT_TRUE(g.Shown("PhonehSound"));  // it rings on until answered
}

TEST(HomeCall, JaneAndSaulSpeakInTheirColoursThenTheLineIsBusy) {
    HomeGame g;
    g.Answer();
    Home& h = *g.home;
    EXPECT_FALSE(g.Shown("PhonehSound"));
    EXPECT_TRUE(h.phoneOpenBool);
    EXPECT_FALSE(h.exitdoorbool);
    g.Run(0.1);  // 0.117 s after the press
    EXPECT_TRUE(h.exitdoorbool);
    EXPECT_TRUE(g.Shown("CutSceneCam3"));
    EXPECT_FALSE(g.CameraOn(h.PlayerCam));
    EXPECT_TRUE(g.Shown("CutScenePanel"));
    EXPECT_TRUE(g.Shown("PhoneOn"));
    EXPECT_FALSE(g.Shown("PhoneOff"));
    EXPECT_FALSE(g.Shown("PhoneHand"));
    EXPECT_FALSE(g.Shown("ActionPlace"));
    // Lines by their start after the press, with the speaker's colour.
    struct Step {
        double at;
        const Msg* line;  // null: the line is empty
        bool jane;
    };
    const Step steps[] = {
        {1.5, &HomeText::kCallHello, false}, {2.9, nullptr, false},           {3.9, &HomeText::kCallHelp, true},
        {5.9, nullptr, true},                {6.9, &HomeText::kCallAlive, false}, {11.9, nullptr, false},
        {12.9, &HomeText::kCallAttic, true}, {17.9, nullptr, true},           {18.9, &HomeText::kCallWho, false},
        {23.9, nullptr, true},               {24.9, &HomeText::kCallGo, true},    {26.9, nullptr, true},
        {27.9, &HomeText::kCallWait, false}, {30.7, nullptr, false},
    };
    double now = 0.117;
    for (const Step& s : steps) {
        g.Run(s.at - now);
        now = s.at;
        EXPECT_EQ(g.Subtitle(), s.line ? En(*s.line) : "") << "at " << s.at;
        EXPECT_EQ(g.SubtitleColor(), s.jane ? h.SublitleColorJANE : h.SublitleColorSAUL) << "at " << s.at;
    }
    EXPECT_TRUE(g.Bool(h.CutScenePanelAnim, "csc"));
    EXPECT_FALSE(g.Bool(h.CutScenePanelAnim, "cso"));
    EXPECT_TRUE(g.Shown("PhoneBusySound"));  // from 28.1 s on
    g.Run(33.5 - now);
    EXPECT_TRUE(g.CameraOn(h.PlayerCam));
    EXPECT_FALSE(g.Shown("CutSceneCam3"));
    EXPECT_FALSE(g.Shown("CutScenePanel"));
    EXPECT_TRUE(g.Shown("PhoneOff"));
    EXPECT_TRUE(g.Shown("ActionPlace"));
    EXPECT_TRUE(g.Shown("PhoneBusySound"));
    EXPECT_FALSE(h.phonefinishbool);
    EXPECT_FALSE(h.SitChair);
    // The chair is done with; the phone is only looked at now, and the front door opens.
    g.Stand("Nesne3");
    EXPECT_FALSE(g.Shown("SitChairHand"));
    ASSERT_TRUE(g.Use("Nesne4", "PhoneHand"));
    EXPECT_TRUE(g.Shown("CutSceneCam3"));
    EXPECT_TRUE(g.Shown("PhoneOn"));
    ASSERT_TRUE(g.Use("Nesne4", "PhoneHand"));
    EXPECT_FALSE(g.Shown("CutSceneCam3"));
    EXPECT_TRUE(g.Shown("PhoneOff"));
    // The ending's minute passes without effect: the phone was answered.
    g.Run(30);
    EXPECT_FALSE(h.altEndBegun());
    EXPECT_FALSE(g.Shown("CreditPanel"));
}

TEST(HomeCall, WithoutALanguageTheLinesKeepTheLabelAndTheTimesStand) {
    HomeGame g(std::nullopt);
    g.Answer();
    Text* label = g.Find("SubtitleText")->GetComponent<Text>();
    label->text = "as authored";
    g.Run(1.5);
    EXPECT_EQ(label->text, "as authored");
    EXPECT_EQ(label->color, g.home->SublitleColorSAUL);
    g.Run(1.4);  // the first clear
    EXPECT_EQ(label->text, "");
    g.Run(30.6);
    EXPECT_TRUE(g.CameraOn(g.home->PlayerCam));
    EXPECT_FALSE(g.home->phonefinishbool);
    EXPECT_EQ(label->text, "");
}

TEST(HomeFrontDoor, LeavesOnceAfterTheCallCommittingTeaAndSensitivity) {
    HomeGame g;
    g.engine().settings.SetFloat("spp", 0.6f);
    g.Answer();
    g.home->mss->SensivityPref = 0.7f;  // changed in the pause menu during the chapter
    g.Run(33.5);
    EXPECT_EQ(g.engine().settings.GetInt("clb", -1), 0);  // won, but not yet written
    ASSERT_TRUE(g.Use("Door3", "ExitDoorHand"));
    g.home->ExitDoorVoid();  // a second press
    EXPECT_EQ(g.Routines("ExitorDoorIE"), 1u);
    g.Run(0.1);
    EXPECT_TRUE(g.Shown("LOadingPanelGO"));
    EXPECT_EQ(g.engine().settings.GetInt("clb", -1), 1);
    EXPECT_FLOAT_EQ(g.engine().settings.GetFloat("spp", -1), 0.7f);
    g.Run(0.9);
    EXPECT_EQ(g.scene().name(), "1Home");
    g.Run(0.1);
    EXPECT_EQ(g.scene().name(), "2SchoolExitor");
    EXPECT_EQ(g.engine().scenes.loadsCompleted(), 2);
}

// SIGKILL at random instants around the front door's exit: the file holds the chapter as it
// was before the exit, or all of what the exit commits (the tea won and the sensitivity
// changed during the chapter), never one without the other. The chapter is played to the
// door once; every round forks from there.
TEST(HomeFrontDoor, KilledAroundTheExitLeavesOneCommittedState) {
    const std::string dir = test::TempDir("kill-exit");
    HomeGame g(Lang::English, dir);
    g.settings().SetFloat("spp", 0.6f);
    g.Answer();
    g.home->mss->SensivityPref = 0.7f;
    g.Run(33.5);
    g.Stand("Door3");
    ASSERT_TRUE(g.settings().Flush());
    const std::string file = dir + "/settings.dat";
    auto read = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string atTheDoor = read();
    std::mt19937 rng(std::random_device{}());
    int killed = 0, seen = 0;
    for (int round = 0; round < 10; ++round) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << atTheDoor;
        killed += test::KillDuring(
            [&](const std::function<void()>& announce) {
                announce();
                test::SlowFrames(g.engine(), 10);
                if (!g.Press("ExitDoorHand")) _exit(5);
                test::SlowFrames(g.engine(), 150);  // the exit, the load of "2SchoolExitor", its start
            },
            std::chrono::milliseconds(220), rng);
        Settings s;
        std::string why;
        ASSERT_TRUE(s.Deserialize(read(), &why)) << "round " << round << ": " << why;
        const bool committed = s.GetInt("clb", -1) == 1;
        EXPECT_FLOAT_EQ(s.GetFloat("spp", -1), committed ? 0.7f : 0.6f) << "round " << round;
        if (s.GetInt("sx", 0) == 1) {
            EXPECT_TRUE(committed) << "round " << round << ": the next chapter without the exit";
        }
        seen += committed;
    }
    EXPECT_GE(killed, 5) << "most rounds end inside the window, not before it";
    RecordProperty("committed", seen);
}

TEST(HomeEnding, ThePhoneLeftRingingForAMinuteEndsTheGameAtHome) {
    HomeGame g;
    g.engine().settings.SetInt("gep", 1);  // the good ending was reached in an earlier game
    g.SitDown();
    Home& h = *g.home;
    g.Leave("Nesne3");
    g.Run(59.9);
    EXPECT_FALSE(h.altEndBegun());
    EXPECT_TRUE(g.Shown("PhonehSound"));
    g.Run(0.2);
    EXPECT_TRUE(h.altEndBegun());
    EXPECT_TRUE(h.ep->enabled);
    EXPECT_EQ(h.ep->AltEnd1Pref, 1);
    EXPECT_EQ(h.bs->EndThreeInt, 1);
    EXPECT_FALSE(g.Shown("PhonehSound"));
    EXPECT_FALSE(g.Shown("ActionPlace"));
    EXPECT_FALSE(g.Shown("HudControls"));
    EXPECT_FALSE(g.Shown("PauseButton"));
    EXPECT_EQ(g.Subtitle(), En(HomeText::kNoAnswer));
    EXPECT_EQ(g.engine().settings.GetInt("ae1p", 0), 1);
    EXPECT_EQ(g.engine().settings.GetInt("etrb", 0), 1);
    EXPECT_FALSE(h.ccs->enabled);
    // Too late to answer now: the ending does not turn into the call.
    g.Stand("Nesne4");
    h.PhoneVoid();
    g.Run(0.2);
    EXPECT_FALSE(h.phoneOpenBool);
    EXPECT_FALSE(g.Shown("CutScenePanel"));
    EXPECT_FALSE(h.exitdoorbool);
    g.Run(7.7);  // 8.1 s into the ending
    EXPECT_TRUE(g.Shown("CreditPanel"));
    EXPECT_FALSE(h.ep->enabled);
    EXPECT_FALSE(h.bs->enabled);
    EXPECT_EQ(g.Subtitle(), En(HomeText::kNoAnswer));  // never cleared
    EXPECT_FALSE(g.Shown("CreditMainMenu"));
    g.Run(7.6);
    EXPECT_TRUE(g.Shown("CreditMainMenu"));
    EXPECT_FALSE(g.Shown("CreditGoodKilit"));
    EXPECT_TRUE(g.Shown("CreditBadKilit"));
    EXPECT_FALSE(g.Shown("CreditAlt1Kilit"));
    EXPECT_TRUE(g.Shown("CreditAlt2Kilit"));
    EXPECT_FALSE(g.Press("CreditYoutubeButton"));
    g.Run(0.5);
    ASSERT_TRUE(g.Press("CreditYoutubeButton"));
    ASSERT_TRUE(g.Press("CreditInstagramButton"));
    EXPECT_EQ(g.platform().openedUrls, (std::vector<std::string>{h.youtubeLink, h.InstagramLink}));
    ASSERT_TRUE(g.Press("CreditMainMenu"));
    g.Run(0.1);
    EXPECT_EQ(g.scene().name(), "0menu");
}

TEST(HomeSeams, ThePhoneAnsweredDuringTheChairSceneRingsNoMoreAndKeepsItsCamera) {
    HomeGame g;
    g.SitDown();
    Home& h = *g.home;
    g.Run(1);
    h.PhoneVoid();  // through a button the chair scene hides: the handler alone
    g.Run(1.5);
    EXPECT_TRUE(h.callRunning());
    EXPECT_FALSE(g.Shown("PhonehSound"));
    h.PhoneVoid();  // a press during the call starts no second call and no close-up
    g.Run(7.6);     // past the chair scene's end
    EXPECT_FALSE(g.Shown("PhonehSound"));
    EXPECT_FALSE(g.CameraOn(h.PlayerCam));
    EXPECT_TRUE(g.Shown("CutSceneCam3"));
    EXPECT_FALSE(g.Shown("ActionPlace"));
    EXPECT_EQ(g.Routines("PhoneCutScene2IE"), 1u);
    g.Run(25);
    EXPECT_FALSE(h.callRunning());
    EXPECT_TRUE(g.CameraOn(h.PlayerCam));
    EXPECT_EQ(h.CutScenePanelAnim->Count("cso"), 2u);  // on at the start, off at the end: one call
}

TEST(HomeSeams, WashingWhenTheEndingComesLeavesThePlayerStill) {
    HomeGame g;
    g.SitDown();
    Home& h = *g.home;
    g.Run(52);
    ASSERT_TRUE(g.Use("Door4", "HandWashHand"));
    g.Run(8.5);  // the minute is up during the close-up
    EXPECT_TRUE(h.altEndBegun());
    EXPECT_FALSE(h.ccs->enabled);
    g.Run(5);  // the close-up ends
    EXPECT_FALSE(g.Shown("HandWashHandCam"));
    EXPECT_FALSE(h.ccs->enabled);
    g.Run(3);
    EXPECT_TRUE(g.Shown("CreditPanel"));
}

TEST(HomeLevel, EveryPlaceOfTheStoryReachesEveryOtherOnTheNavMesh) {
    HomeGame g;
    g.Load();
    NavSystem& nav = g.scene().System<NavSystem>();
    ASSERT_TRUE(nav.built());
    const char* places[] = {"PlayerStart", "ZoneDoor4",  "ZoneDoor1",  "ZoneDoor2", "ZoneNesne1",
                            "ZoneNesne2",  "ZoneNesne3", "ZoneNesne4", "ZoneDoor3"};
    for (const char* from : places)
        for (const char* to : places) {
            NavPath p = nav.FindPath(g.Find(from)->transform.position(), g.Find(to)->transform.position());
            EXPECT_TRUE(p.ok()) << from << " to " << to << ": " << p.error();
        }
}

}  // namespace
}  // namespace nl
