// The roof, played headless: the electrical panel's switches and the hut door, the first
// fence door's creatures, and the finale's guards — one cut scene, one choice, the
// achievements it gives by difficulty and weapon, the dialogue box without a language, and
// the end screen's locks beside the names of the endings not reached.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/chapters/roof/Roof.h"
#include "game/chapters/roof/Roof2.h"
#include "game/chapters/roof/ScreenDarkening.h"
#include "game/combat/Zombie.h"
#include "game/puzzles/ElectiricScript.h"
#include "game/shell/DilNumber.h"
#include "game/text/AchievementText.h"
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

// With the first fence door open, a revolver shot that crosses the doorway at a slant (not
// along the straight line through it) passes the fence and the open leaf and hits the
// creature beyond: the leaf swings clear of the opening and nothing stops a shot that the
// drawn fence and leaf do not.
TEST(RoofFence, AShotAtASlantThroughTheOpenFirstDoorHitsTheCreatureBeyond) {
    struct Case {
        const char* name;
        glm::vec3 feet;      // the player, east of the fence (x 49, doorway z 41.4 .. 42.6)
        glm::vec3 creature;  // the creature, west of it
    } cases[] = {
        {"from the north-east to the south-west", {51.5f, 14.811f, 43.2f}, {45.5f, 14.811f, 39.8f}},
        {"from the south-east to the north-west", {51.5f, 14.811f, 40.6f}, {45.5f, 14.811f, 43.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness g;
        // A revolver that fells a creature with one shot, loaded.
        Arrive(g, {{"rvp", 1}, {"wn", 1}, {"rdp", 160}, {"rb", 6}, {"rm", 30}});
        auto* roof = g.Get<Roof>("ActionCol");
        ASSERT_TRUE(roof);
        ASSERT_TRUE(g.Walk("Door7"));
        ASSERT_TRUE(g.Press("FenceDoorHand"));
        g.Run(1.5);
        for (size_t i = 1; i < roof->Creature.size(); ++i) roof->Creature[i]->SetActive(false);
        auto* z = roof->Creature[0]->GetComponent<Zombie>();
        ASSERT_TRUE(z && z->agent);
        z->agent->isStopped = true;  // it waits at its place for the shot
        ASSERT_TRUE(GameHarness::Ok(g.driver().WalkTo(c.feet)));
        ASSERT_TRUE(z->agent->Warp(c.creature));
        ASSERT_TRUE(GameHarness::Ok(g.driver().Aim(roof->Creature[0]->name)));
        // The shot's line crosses the fence inside the doorway, at a slant.
        const Transform& eye = g.Get<Camera>("PlayerCamera")->gameObject->transform;
        const glm::vec3 o = eye.position(), d = eye.forward();
        ASSERT_LT(d.x, 0.0f);
        const float crossZ = o.z + d.z * (49.0f - o.x) / d.x;
        EXPECT_GT(crossZ, 41.45f);
        EXPECT_LT(crossZ, 42.55f);
        EXPECT_GT(std::fabs(std::atan2(d.z, -d.x)), glm::radians(20.0f)) << "the line runs straight through";
        const float before = z->Healt;
        ASSERT_GT(before, 0.0f);
        ASSERT_TRUE(GameHarness::Ok(g.driver().Hold("RevolverFireButton")));
        g.Run(0.1);
        ASSERT_TRUE(GameHarness::Ok(g.driver().Release("RevolverFireButton")));
        g.Run(0.3);
        EXPECT_LT(z->Healt, before) << "the shot stopped short of the creature";
    }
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

// The screen boxes (pixels, y down) of what draws in `o` and under it.
void DrawnBoxes(GameObject* o, float scale, std::vector<Rect>& out) {
    if (!o->activeSelf()) return;
    auto* rt = o->GetComponent<RectTransform>();
    if (rt && o->GetComponent<Graphic>()) out.push_back({rt->CanvasRect().min * scale, rt->CanvasRect().max * scale});
    for (Transform* t : o->transform.children()) DrawnBoxes(t->gameObject, scale, out);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The ink of a label's lines as the HUD draws them on `screen`, in pixels.
Rect InkOf(UiRenderer& ui, const Text& label, glm::vec2 screen) {
    UiRenderer::LabelLayout l = ui.Layout(label, screen);
    Rect ink{glm::vec2(1e9f), glm::vec2(-1e9f)};
    if (!l.block) return ink;
    const float px = float(l.pixelSize);
    for (const TextLine& line : l.block->lines) {
        if (line.count == 0) continue;
        const float start = l.block->glyphs[line.first].pen.x;
        ink.min = glm::min(ink.min, l.min + glm::vec2(start, line.baseline - px * 0.95f));
        ink.max = glm::max(ink.max, l.min + glm::vec2(start + line.width, line.baseline + px * 0.3f));
    }
    return ink;
}

// Both endings' end screens, in English and in Chinese: each ending not reached shows its
// lock, and the lock stands inside its slot clear of the ending's name as drawn.
TEST(RoofEndScreen, EveryLockLeavesItsEndingsNameReadable) {
    std::unique_ptr<FontLibrary> fonts = FontLibrary::CreateSystem();
    if (!fonts || !fonts->hasFonts()) GTEST_SKIP() << "no system fonts";
    UiRenderer ui(fonts.get());
    const glm::vec2 screen(1280.0f, 720.0f);
    struct Slot {
        const char* name;
        const char* lock;
        const char* reachedKey;  // stored once the ending is reached
        int title;               // its name among the achievements' titles
    };
    const Slot slots[] = {{"CreditGood", "CreditGoodKilit", "gep", 25},
                          {"CreditBad", "CreditBadKilit", "bep", 26},
                          {"CreditAlt1", "CreditAlt1Kilit", "ae1p", 27},
                          {"CreditAlt2", "CreditAlt2Kilit", "ae2p", 28}};
    struct Case {
        const char* choice;
        const char* langKey;
        Lang lang;
    } cases[] = {{"ShootButton", "English", Lang::English},
                 {"DontShootButton", "English", Lang::English},
                 {"ShootButton", "cin", Lang::Cince},
                 {"DontShootButton", "cin", Lang::Cince}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.langKey);
        GameHarness g;
        g.engine().input.screenSize = screen;
        Arrive(g, {{"English", 0}, {c.langKey, 1}});
        auto* fin = g.Get<Roof2>("ActionCol");
        ASSERT_TRUE(fin);
        fin->JaneCutSceneVoid();
        for (int s = 0; s < 120 && !g.Shown("RevolverShootsUI"); ++s) g.Run(1);
        ASSERT_TRUE(g.Press(c.choice));
        for (int s = 0; s < 240 && !g.Shown("CreditMainMenu"); ++s) g.Run(1);
        ASSERT_TRUE(g.Shown("CreditMainMenu"));
        g.Run(1.5);
        Canvas* canvas = g.Get<Canvas>("CreditsCanvas");
        ASSERT_TRUE(canvas);
        const float scale = canvas->ScaleFor(screen);
        int locks = 0;
        for (const Slot& slot : slots) {
            SCOPED_TRACE(slot.name);
            const bool reached = g.settings().GetInt(slot.reachedKey, 0) == 1;
            ASSERT_EQ(g.Shown(slot.lock), !reached);
            if (reached) continue;
            ++locks;
            Text* title = g.Get<Text>(std::string(slot.name) + "/Title");
            ASSERT_TRUE(title);
            EXPECT_EQ(title->text, std::string(kBasarimTitle[size_t(slot.title)][c.lang]));
            const Rect ink = InkOf(ui, *title, screen);
            ASSERT_LT(ink.min.x, ink.max.x) << "the name draws nothing";
            const Rect box = g.Get<RectTransform>(slot.name)->CanvasRect();
            const Rect slotBox{box.min * scale, box.max * scale};
            std::vector<Rect> lock;
            DrawnBoxes(g.Find(slot.lock), scale, lock);
            ASSERT_FALSE(lock.empty());
            for (const Rect& r : lock) {
                EXPECT_FALSE(Overlap(r, ink)) << "a piece of the lock lies over \"" << title->text << "\"";
                EXPECT_TRUE(r.min.x >= slotBox.min.x && r.min.y >= slotBox.min.y && r.max.x <= slotBox.max.x &&
                            r.max.y <= slotBox.max.y)
                    << "a piece of the lock stands outside its slot";
            }
        }
        EXPECT_EQ(locks, 3) << "one ending is reached, three are not";
    }
}

}  // namespace
}  // namespace nl
