// The roof, played headless: the electrical panel's switches and the hut door, the first
// fence door's creatures, and the finale's guards — one cut scene, one choice, the
// achievements it gives by difficulty and weapon, and the dialogue box without a language.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/roof/Roof.h"
#include "game/chapters/roof/Roof2.h"
#include "game/chapters/roof/ScreenDarkening.h"
#include "game/puzzles/ElectiricScript.h"
#include "game/shell/DilNumber.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

using test::GameHarness;

// Into the roof with the given stored values, past its loading screen.
void Arrive(GameHarness& g, std::vector<std::pair<const char*, int>> keys = {}) {
    g.settings().SetInt("h", 0);
    g.settings().SetInt("r", 1);
    for (auto [k, v] : keys) g.settings().SetInt(k, v);
    g.Start("10SchoolRoof");
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    g.Run(0.5);
}

std::array<int, 6> Positions(const ElectiricScript& p) {
    return {p.sw1Int, p.sw2Int, p.sw3Int, p.sw4Int, p.sw5Int, p.sw6Int};
}

// One press at switch `which` (0 .. 5), as the panel's zone and button give it.
void PressSwitch(ElectiricScript& p, int which) {
    bool* sel[6] = {&p.sw1Bool, &p.sw2Bool, &p.sw3Bool, &p.sw4Bool, &p.sw5Bool, &p.sw6Bool};
    for (int i = 0; i < 6; ++i) *sel[i] = i == which;
    p.SwVoid();
}

struct PanelCase {
    const char* name;
    std::array<int, 6> start;
    std::vector<int> presses;
    std::array<int, 6> after;
    bool opens;
};

TEST(RoofPanel, EachPressMovesItsSwitchOnAndOnlyTheCombinationOpensTheHut) {
    const PanelCase cases[] = {
        {"from the scene's zeros to 2 0 1 1 0 2", {0, 0, 0, 0, 0, 0}, {0, 0, 2, 3, 5, 5}, {2, 0, 1, 1, 0, 2}, true},
        {"three presses bring a switch back", {0, 0, 0, 0, 0, 0}, {1, 1, 1}, {0, 0, 0, 0, 0, 0}, false},
        {"a switch in its place is moved away", {2, 0, 1, 1, 0, 2}, {0}, {0, 0, 1, 1, 0, 2}, false},
        {"starting on the combination opens only when it comes back", {2, 0, 1, 1, 0, 2}, {4, 4, 4}, {2, 0, 1, 1, 0, 2},
         true},
        {"the last switch set need not be the sixth", {2, 0, 1, 0, 0, 2}, {3}, {2, 0, 1, 1, 0, 2}, true},
        {"no switch chosen moves nothing", {1, 0, 1, 1, 0, 2}, {-1}, {1, 0, 1, 1, 0, 2}, false},
    };
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness g;
        Arrive(g);
        auto* panel = g.Get<ElectiricScript>("ActionCol");
        ASSERT_TRUE(panel);
        int* pos[6] = {&panel->sw1Int, &panel->sw2Int, &panel->sw3Int, &panel->sw4Int, &panel->sw5Int, &panel->sw6Int};
        for (int i = 0; i < 6; ++i) *pos[i] = c.start[size_t(i)];
        panel->ShowPositions();
        g.Run(0.3);
        EXPECT_TRUE(g.Shown("ZoneDoor1")) << "the hut opened before any press";
        for (int s : c.presses) PressSwitch(*panel, s);
        EXPECT_EQ(Positions(*panel), c.after);
        g.Run(0.7);
        EXPECT_EQ(!g.Shown("ZoneDoor1"), c.opens);
        EXPECT_EQ(!g.Shown("ZoneDoor12"), c.opens);
        EXPECT_EQ(panel->KulubeDoorAnim->GetBool("cedo"), c.opens);
        // The lever of each switch shows its position, and only that one.
        Animator* anims[6] = {panel->sw1, panel->sw2, panel->sw3, panel->sw4, panel->sw5, panel->sw6};
        for (int i = 0; i < 6; ++i)
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(anims[i]->GetBool("sw" + std::to_string(p)), p == c.after[size_t(i)]) << "switch " << i + 1;
    }
}

TEST(RoofPanel, OnceTheDoorIsUnlockingNoPressMovesASwitch) {
    GameHarness g;
    Arrive(g);
    auto* panel = g.Get<ElectiricScript>("ActionCol");
    ASSERT_TRUE(panel);
    for (int s : {0, 0, 2, 3, 5, 5}) PressSwitch(*panel, s);
    PressSwitch(*panel, 5);  // a press on its way before the zones go
    EXPECT_EQ(Positions(*panel), (std::array<int, 6>{2, 0, 1, 1, 0, 2}));
    g.Run(0.7);
    EXPECT_FALSE(g.Shown("ZoneDoor1"));
}

TEST(RoofFence, TheFirstFenceDoorLetsItsCreaturesOutOnlyOnce) {
    GameHarness g;
    Arrive(g);
    auto* roof = g.Get<Roof>("ActionCol");
    ASSERT_TRUE(roof);
    for (GameObject* c : roof->Creature) ASSERT_TRUE(c && !c->activeSelf());
    roof->FenceDoor1Void();
    for (GameObject* c : roof->Creature) EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(roof->FenceDoorInt, 1);
    roof->Creature[0]->SetActive(false);  // fallen and gone
    roof->FenceDoor1Void();
    EXPECT_FALSE(roof->Creature[0]->activeSelf()) << "a second press let a creature out again";
}

TEST(RoofFinale, JanesCutScenePlaysOnceAndOnlyTheFirstChoiceCounts) {
    GameHarness g;
    Arrive(g);
    auto* fin = g.Get<Roof2>("ActionCol");
    ASSERT_TRUE(fin);
    fin->JaneCutSceneVoid();
    g.Run(10);
    fin->JaneCutSceneVoid();  // a second press must not start it over
    g.Run(5.8);
    EXPECT_EQ(g.TextOf("SubtitleText"), "Saul; What did you do to my daughter? Why doesn't she wake up..!?");
    g.Run(57);
    ASSERT_TRUE(g.Shown("RevolverShootsUI"));
    fin->ShootVoid();
    fin->DontShoot();  // too late: the other button was pressed
    EXPECT_FALSE(fin->CutSceneCameraAnim->GetBool("DontShoot"));
    g.Run(8);
    EXPECT_EQ(g.settings().GetInt("bep", 0), 1);
    EXPECT_EQ(g.settings().GetInt("gep", 0), 0);
}

struct RewardCase {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
    int hardMode, batOnly;
};

TEST(RoofFinale, TheCutSceneGivesHardModeOnlyOnHardAndBatOnlyOnlyWithoutAGun) {
    const RewardCase cases[] = {
        {"normal, bat only", {{"nz", 1}, {"hz", 0}, {"sscb", 0}}, 0, 1},
        {"hard, a gun fired", {{"nz", 0}, {"hz", 1}, {"sscb", 1}}, 1, 0},
        {"easy, a gun fired", {{"nz", 0}, {"ez", 1}, {"sscb", 1}}, 0, 0},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness g;
        Arrive(g, c.keys);
        auto* fin = g.Get<Roof2>("ActionCol");
        ASSERT_TRUE(fin);
        fin->JaneCutSceneVoid();
        g.Run(10);
        EXPECT_EQ(g.settings().GetInt("hmb", 0), c.hardMode);
        EXPECT_EQ(g.settings().GetInt("ssb", 0), c.batOnly);
    }
}

TEST(RoofFinale, WithNoLanguageTheDialogueBoxStillShowsAndHidesButStaysEmpty) {
    GameHarness g;
    Arrive(g);
    auto* fin = g.Get<Roof2>("ActionCol");
    ASSERT_TRUE(fin && fin->SublitlesImage && fin->dns);
    // No language flag at 1 (the stored ones fall back to English, so clear them here).
    fin->dns->English = 0;
    fin->JaneCutSceneVoid();
    g.Run(1.8);
    EXPECT_EQ(fin->SublitlesImage->color, fin->SublitleImageColorTRUE);
    EXPECT_EQ(g.TextOf("SubtitleText"), "");
    g.Run(1.5);
    EXPECT_EQ(fin->SublitlesImage->color, fin->SublitleImageColorFalse);
}

TEST(RoofFinale, TheDarkPanelStaysDarkButAFaintClearsAgain) {
    struct Case {
        double t;
        bool faint;
        float darkness;
    } cases[] = {{0.0, false, 0.0f}, {1.5, false, 0.5f}, {3.0, false, 1.0f}, {20.0, false, 1.0f},
                 {1.5, true, 0.5f},  {6.0, true, 1.0f},  {10.0, true, 0.5f}, {12.0, true, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(ScreenDarkening::Darkness(c.t, c.faint, 3.0f, 5.0f, 4.0f), c.darkness, 1e-5f)
            << "at " << c.t << " s, faint " << c.faint;
}

}  // namespace
}  // namespace nl
