// Graphics level, look sensitivity and the pause menu, played on a real engine.
#include "tests/PauseSceneHarness.h"

namespace nl::testing_pause {
namespace {

// Scene start applies the stored level: effects, engine quality preset, button states.
TEST(GraphicsSetting, StoredLevelIsAppliedWhenTheSceneStarts) {
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool authoredAo;
        int qualityBefore;
        bool aoAfter;
        int qualityAfter;
        bool lowOn, mediumOn, highOn;  // interactable
        int written;                   // what the store writes back
    };
    const Case cases[] = {
        {"fresh install is high", std::nullopt, false, 0, true, 1, true, true, false, 2},
        {"low", 0, true, 1, false, 0, false, true, true, 0},
        {"medium", 1, true, 0, false, 1, true, false, true, 1},
        {"high", 2, false, 0, true, 1, true, true, false, 2},
        // A stored level the game never writes is taken as the default, not left half applied.
        {"too high is high", 99, false, 0, true, 1, true, true, false, 2},
        {"negative is high", -1, false, 0, true, 1, true, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PauseGame g("graphics-start");
        g.authoredAmbientOcclusion = c.authoredAo;
        g.Boot();
        if (c.stored) g.settings().SetInt("gl", *c.stored);
        g.engine().qualityLevel = c.qualityBefore;
        g.Start();
        g.Frames(1);
        for (ScreenEffect* e : g.ao) EXPECT_EQ(e->enabled, c.aoAfter);
        EXPECT_EQ(g.engine().qualityLevel, c.qualityAfter);
        EXPECT_EQ(g.Interactable("LowButton"), c.lowOn);
        EXPECT_EQ(g.Interactable("MediumButton"), c.mediumOn);
        EXPECT_EQ(g.Interactable("HighButton"), c.highOn);
        // The level is written back while the store runs, then it stops after 0.1 s.
        EXPECT_EQ(g.settings().GetInt("gl", -1), c.written);
        g.Run(0.15);
        EXPECT_FALSE(g.pause.graphicPref->enabled);
        g.settings().SetInt("gl", 5);
        g.Run(0.5);
        EXPECT_EQ(g.settings().GetInt("gl", -1), 5);
    }
}

TEST(GraphicsSetting, LowChosenInThePauseMenuIsStoredAndTheNextSessionStartsLow) {
    PauseGame g("graphics-low");
    g.Start();
    g.Run(1.0);
    ASSERT_TRUE(g.Press("PauseButton"));
    EXPECT_TRUE(g.pause.graphicPref->enabled);
    size_t clicks = g.ClickCount();
    ASSERT_TRUE(g.Press("LowButton"));
    EXPECT_EQ(g.ClickCount(), clicks + 1);
    EXPECT_EQ(g.engine().qualityLevel, 0);
    for (ScreenEffect* e : g.ao) EXPECT_FALSE(e->enabled);
    EXPECT_FALSE(g.Interactable("LowButton"));
    EXPECT_TRUE(g.Interactable("MediumButton"));
    EXPECT_TRUE(g.Interactable("HighButton"));
    EXPECT_FALSE(g.Press("LowButton"));  // the current level's button can't be pressed
    g.Frames(1);
    ASSERT_TRUE(g.Press("ResumeButton"));
    g.Frames(1);
    EXPECT_FALSE(g.pause.graphicPref->enabled);
    EXPECT_EQ(g.settings().GetInt("gl", -1), 0);

    // A level set outside the pause menu's window stays in memory only.
    g.pause.graphicPref->HightButton();
    g.Run(1.0);
    EXPECT_EQ(g.settings().GetInt("gl", -1), 0);

    g.Restart();
    EXPECT_EQ(g.engine().qualityLevel, 1);  // a new engine starts at its default preset
    g.Frames(1);
    EXPECT_EQ(g.pause.graphicPref->GraphicLevel, 0);
    EXPECT_EQ(g.engine().qualityLevel, 0);
    for (ScreenEffect* e : g.ao) EXPECT_FALSE(e->enabled);
    EXPECT_FALSE(g.Interactable("LowButton"));
}

TEST(PauseMenu, PausingStopsGameTimeAndEveryRoutineWait) {
    PauseGame g("pause-time");
    g.Start();
    g.Frames(3);  // 0.05 s: the stores are still writing
    ASSERT_TRUE(g.Press("PauseButton"));
    EXPECT_EQ(g.engine().time.timeScale, 0.0);
    EXPECT_TRUE(g.Shown("PauseGamePanel"));
    EXPECT_TRUE(g.Shown("PauseHareketOnlemePanel"));
    EXPECT_FALSE(g.Shown("PauseButton"));
    EXPECT_TRUE(g.Shown("SettingPanel"));
    EXPECT_FALSE(g.Shown("NotesPanel"));

    g.bs().BasJanitorVoid();
    ASSERT_TRUE(g.Shown("BasarimPanel"));
    double before = g.engine().time.time;
    g.Run(10.0);
    EXPECT_EQ(g.engine().time.time, before);
    EXPECT_TRUE(g.Shown("BasarimPanel"));            // its 6 s wait has not moved
    EXPECT_TRUE(g.pause.mouseSensivity->enabled);    // nor has the 0.3 s switch-off
    EXPECT_TRUE(g.bs().enabled);                     // nor the 2 s one

    ASSERT_TRUE(g.Press("ResumeButton"));
    EXPECT_EQ(g.engine().time.timeScale, 1.0);
    EXPECT_FALSE(g.Shown("PauseGamePanel"));
    EXPECT_FALSE(g.Shown("PauseHareketOnlemePanel"));
    EXPECT_TRUE(g.Shown("PauseButton"));
    g.Run(1.0);
    EXPECT_FALSE(g.pause.mouseSensivity->enabled);
    g.Run(4.8);
    EXPECT_TRUE(g.Shown("BasarimPanel"));
    g.Run(0.3);
    EXPECT_FALSE(g.Shown("BasarimPanel"));
}

TEST(PauseMenu, TabsAndTheButtonThatOnlyClicks) {
    PauseGame g("pause-tabs");
    g.Start();
    g.Run(1.0);
    ASSERT_TRUE(g.Press("PauseButton"));
    size_t clicks = g.ClickCount();
    ASSERT_TRUE(g.Press("NotesButton"));
    EXPECT_FALSE(g.Shown("SettingPanel"));
    EXPECT_TRUE(g.Shown("NotesPanel"));
    EXPECT_EQ(g.ClickCount(), clicks);  // the notes tab is silent
    EXPECT_FALSE(g.Press("LowButton"));  // hidden with its tab
    ASSERT_TRUE(g.Press("SettingButton"));
    EXPECT_TRUE(g.Shown("SettingPanel"));
    EXPECT_FALSE(g.Shown("NotesPanel"));
    EXPECT_EQ(g.ClickCount(), clicks + 1);
    ASSERT_TRUE(g.Press("PauseHareketOnlemePanel"));
    EXPECT_EQ(g.ClickCount(), clicks + 2);
    EXPECT_EQ(g.engine().time.timeScale, 0.0);
    EXPECT_TRUE(g.Shown("PauseGamePanel"));
}

TEST(PauseMenu, CaptionsFollowTheChosenLanguage) {
    PauseGame g("pause-captions");
    g.lang = Lang::Almanca;
    g.Start();
    g.Run(0.5);
    ASSERT_TRUE(g.Press("PauseButton"));
    g.Frames(1);
    EXPECT_EQ(g.Find("ResumeButton/Caption")->GetComponent<Text>()->text, "Fortsetzen");
    EXPECT_EQ(g.Find("MainMenuButton/Caption")->GetComponent<Text>()->text, "Hauptmenü");
}

TEST(PauseMenu, RestartReloadsTheChapterFromItsLastCommitAndMainMenuLoadsTheMenu) {
    PauseGame g("pause-leave");
    g.Boot();
    g.settings().SetFloat("spp", 0.5f);
    g.Start();
    g.Run(1.0);
    ASSERT_TRUE(g.Press("PauseButton"));
    ASSERT_TRUE(g.Press("SenArtButton"));
    EXPECT_FLOAT_EQ(g.pause.mouseSensivity->SensivityPref, 0.6f);
    long loads = g.engine().scenes.loadsCompleted();
    int index = g.scene().buildIndex();
    size_t clicks = g.ClickCount();
    ASSERT_TRUE(g.Press("ResetButton"));
    EXPECT_EQ(g.ClickCount(), clicks + 1);
    EXPECT_EQ(g.engine().time.timeScale, 1.0);
    EXPECT_EQ(g.engine().scenes.loadsCompleted(), loads);  // asynchronous: not yet at the end of the tap's frame
    g.Frames(1);
    EXPECT_EQ(g.engine().scenes.loadsCompleted(), loads + 1);
    EXPECT_EQ(g.scene().buildIndex(), index);
    EXPECT_EQ(g.scene().name(), "test-pause");
    g.Frames(1);
    EXPECT_FLOAT_EQ(g.pause.mouseSensivity->SensivityPref, 0.5f);  // the change was never committed
    EXPECT_FALSE(g.Shown("PauseGamePanel"));

    g.Run(1.0);
    ASSERT_TRUE(g.Press("PauseButton"));
    ASSERT_TRUE(g.Press("MainMenuButton"));
    EXPECT_EQ(g.engine().time.timeScale, 1.0);
    g.Frames(3);
    EXPECT_EQ(g.scene().name(), "0menu");
}

// Sensitivity moves in float steps of 0.1 and stops at its two ends.
TEST(LookSensitivity, StepsAndBothBounds) {
    PauseGame g("sensitivity-steps");
    g.Start();
    g.Run(1.0);
    MouseSensivity& m = *g.pause.mouseSensivity;
    EXPECT_EQ(m.SensivityPref, 0.3f);
    ASSERT_TRUE(g.Press("PauseButton"));

    ASSERT_TRUE(g.Press("SenArtButton"));
    EXPECT_EQ(m.SensivityPref, 0.3f + 0.1f);  // a plain float sum, not rounded to 0.4
    int ups = 1;
    for (int i = 0; i < 20; ++i) {
        float before = m.SensivityPref;
        ASSERT_TRUE(g.Press("SenArtButton"));
        if (m.SensivityPref == before) break;
        EXPECT_NEAR(m.SensivityPref - before, 0.1f, 1e-5f);
        ++ups;
    }
    EXPECT_EQ(ups, 7);
    EXPECT_NEAR(m.SensivityPref, 1.0f, 1e-5f);
    float top = m.SensivityPref;
    ASSERT_TRUE(g.Press("SenArtButton"));
    EXPECT_EQ(m.SensivityPref, top);

    int downs = 0;
    for (int i = 0; i < 20; ++i) {
        float before = m.SensivityPref;
        ASSERT_TRUE(g.Press("SenEksButton"));
        if (m.SensivityPref == before) continue;
        EXPECT_NEAR(before - m.SensivityPref, 0.1f, 1e-5f);
        ++downs;
    }
    EXPECT_EQ(downs, 9);
    EXPECT_NEAR(m.SensivityPref, 0.1f, 1e-5f);

    // Straight down from the default ends at the same bottom step.
    g.Restart();
    g.Run(1.0);
    ASSERT_TRUE(g.Press("PauseButton"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(g.Press("SenEksButton"));
    EXPECT_NEAR(g.pause.mouseSensivity->SensivityPref, 0.1f, 1e-5f);
}

TEST(LookSensitivity, ChangeIsLostOnQuitUnlessAChapterExitCommitsIt) {
    PauseGame g("sensitivity-commit");
    g.Start();
    g.Frames(1);
    EXPECT_FLOAT_EQ(g.settings().GetFloat("spp", -1), 0.3f);  // written in its first 0.3 s
    g.Run(1.0);
    EXPECT_FALSE(g.pause.mouseSensivity->enabled);
    ASSERT_TRUE(g.Press("PauseButton"));
    ASSERT_TRUE(g.Press("SenArtButton"));
    ASSERT_TRUE(g.Press("SenArtButton"));
    float changed = g.pause.mouseSensivity->SensivityPref;
    g.Run(2.0);

    g.Restart();
    g.Frames(1);
    EXPECT_FLOAT_EQ(g.pause.mouseSensivity->SensivityPref, 0.3f);

    // The last second of a chapter exit switches the store on: then it sticks.
    g.Run(1.0);
    ASSERT_TRUE(g.Press("PauseButton"));
    ASSERT_TRUE(g.Press("SenArtButton"));
    ASSERT_TRUE(g.Press("SenArtButton"));
    ASSERT_TRUE(g.Press("ResumeButton"));
    g.pause.mouseSensivity->enabled = true;
    g.Frames(1);
    g.Restart();
    g.Frames(1);
    EXPECT_EQ(g.pause.mouseSensivity->SensivityPref, changed);
}

}  // namespace
}  // namespace nl::testing_pause

namespace nl::testing_pause {
namespace {

// Real taps, through the UI system: the layout lets a finger reach what it shows.
TEST(PauseMenu, TapsReachThePauseButtonAndThePanelAboveTheBlocker) {
    PauseGame g("pause-taps");
    g.Start();
    g.Run(0.5);
    g.bs().BasJanitorVoid();  // the pop-up is shown and must not swallow taps
    auto tap = [&](const std::string& name) {
        glm::vec2 p = g.scene().System<UISystem>().ScreenCenterOf(*g.Find(name));
        g.engine().input.pointerEvents.push_back({0, PointerPhase::Down, p});
        g.engine().input.pointerEvents.push_back({0, PointerPhase::Up, p});
        g.Frames(1);
    };
    tap("PauseButton");
    EXPECT_EQ(g.engine().time.timeScale, 0.0);
    tap("LowButton");
    EXPECT_EQ(g.pause.graphicPref->GraphicLevel, 0);
    tap("AchievementsButton");
    EXPECT_TRUE(g.Shown("BasarimScroolArea"));
    tap("BasarimPanelOffButton");
    tap("ResumeButton");
    EXPECT_EQ(g.engine().time.timeScale, 1.0);
    EXPECT_FALSE(g.Shown("PauseGamePanel"));
}

}  // namespace
}  // namespace nl::testing_pause
