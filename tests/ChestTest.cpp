// The treasure chest and its wheel padlock through the real inputs, in the puzzle room
// (Block A's chest, combination 1, 0, 9, 3; its pickups "ammo0" and "ammo1").
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/TestPuzzleRoom.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScenes.h"
#include "game/combat/AmmoPrefab.h"
#include "game/meta/Basarimlar.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/ChestMoveRuller.h"
#include "game/puzzles/PadLockEmissionColor.h"
#include "tests/ChestScenes.h"
#include "tests/GameHarness.h"
#include "tests/PadlockArrows.h"

namespace nl {
namespace {

struct ChestRoom {
    test::GameHarness g{[](SceneManager& m) {
        RegisterGameScenes(m);
        m.Register("PuzzleRoom", BuildPuzzleRoom);
    }};

    explicit ChestRoom(std::function<void(Settings&)> preset = nullptr) {
        if (preset) preset(g.settings());
        g.Start("PuzzleRoom");
        g.Run(1.2);  // past the chest's start
    }
    ChessPadlock* lock() { return g.Get<ChessPadlock>("TreasureChest"); }
    ChestMoveRuller* wheels() { return g.Get<ChestMoveRuller>("PadlockGO"); }
    float Glow(int wheel) {
        auto* r = g.Get<MeshRenderer>("Ruller" + std::to_string(wheel + 1));
        return r ? r->material->emissionColor.r : -1.0f;
    }
    testing::AssertionResult Presses(const std::string& arrows) { return test::PressArrows(g, arrows); }
};

TEST(Chest, TheCloseUpTurnsTheWheelsAndTheCombinationOpensIt) {
    ChestRoom c;
    ASSERT_TRUE(c.g.Stand("chest"));
    ASSERT_TRUE(c.g.Shown("ChestHand"));
    ASSERT_TRUE(c.g.Press("ChestHand"));
    c.g.Frames(2);
    EXPECT_TRUE(c.g.Shown("PadlockPanel"));
    EXPECT_TRUE(c.g.Shown("PadlockCamera"));
    EXPECT_TRUE(c.g.Shown("PadlockLight"));
    EXPECT_FALSE(c.g.Shown("JoyStick"));
    EXPECT_FALSE(c.g.Shown("BaseballBateFireButton"));
    // No wheel glows before the first press.
    c.g.Frames(20);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Glow(i), 0.0f) << i;

    // Down from 0 gives 9, up from 9 gives 0; left from the first wheel selects the fourth.
    ASSERT_TRUE(c.Presses("DU"));
    EXPECT_EQ(c.wheels()->_numberArray[0], 0);
    ASSERT_TRUE(c.Presses("D"));
    EXPECT_EQ(c.wheels()->_numberArray[0], 9);
    ASSERT_TRUE(c.Presses("UL"));
    EXPECT_EQ(c.wheels()->_changeRuller, 3);
    ASSERT_TRUE(c.Presses("R"));
    EXPECT_EQ(c.wheels()->_changeRuller, 0);
    // Only the selected wheel pulses.
    c.g.Run(0.25);
    EXPECT_GT(c.Glow(0), 0.0f);
    c.g.Run(0.25);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(c.Glow(i), 0.0f) << i;

    // 1, 0, 9, 3: the last wheel turned onto its digit opens it with no further press.
    ASSERT_TRUE(c.Presses("URRDR"));
    // The fourth wheel now shows 2, one short of its 3, so the padlock must still hold and nothing
    // may be recorded yet.
    ASSERT_TRUE(c.Presses("UU"));
    EXPECT_TRUE(c.g.Shown("PadlockGO"));
    EXPECT_EQ(c.lock()->apss->AblockChestPref, 0);
    ASSERT_TRUE(c.Presses("U"));
    EXPECT_FALSE(c.g.Shown("PadlockGO"));
    EXPECT_FALSE(c.g.Shown("PadlockPanel"));
    EXPECT_FALSE(c.g.Shown("PadlockCamera"));
    EXPECT_TRUE(c.g.Shown("JoyStick"));
    EXPECT_TRUE(c.g.Shown("BaseballBateFireButton"));
    EXPECT_EQ(c.lock()->apss->AblockChestPref, 1);
    EXPECT_EQ(c.lock()->bs->Hazineci1Int, 1);
    // Unlocking alone keeps the pickups hidden; they wait for the separate press that opens the
    // chest.
    EXPECT_FALSE(c.g.Shown("Ammo0"));

    // The next press opens the chest and lets out its pickups.
    c.g.Frames(3);
    ASSERT_TRUE(c.g.Press("ChestHand"));
    c.g.Frames(2);
    EXPECT_TRUE(c.g.Shown("Ammo0"));
    EXPECT_TRUE(c.g.Shown("Ammo1"));
    EXPECT_FALSE(c.g.Shown("ChestCollider"));
    EXPECT_FALSE(c.g.Shown("PadlockPanel")) << "the open chest's button does not bring the close-up back";
    c.g.Run(1.5);
    // An up.y below 0.3 means the lid has tipped more than about 72 degrees from level.
    EXPECT_LT(c.g.Find("ChestLid")->transform.up().y, 0.3f) << "the lid stands open";
}

TEST(Chest, TheCloseUpClosesAgainOnItsCloseButton) {
    ChestRoom c;
    ASSERT_TRUE(c.g.Stand("chest"));
    ASSERT_TRUE(c.g.Press("ChestHand"));
    c.g.Frames(2);
    ASSERT_TRUE(c.Presses("UR"));
    EXPECT_FALSE(c.g.Shown("ChestHand")) << "the chest's button stands over the padlock";
    ASSERT_TRUE(c.g.Press("PadlockCloseButton"));
    c.g.Frames(2);
    EXPECT_FALSE(c.g.Shown("PadlockPanel"));
    EXPECT_FALSE(c.g.Shown("PadlockCamera"));
    EXPECT_TRUE(c.g.Shown("JoyStick"));
    EXPECT_TRUE(c.g.Shown("Crosshair"));
    EXPECT_TRUE(c.g.Shown("ChestHand")) << "he still stands at the chest";
    EXPECT_FALSE(c.wheels()->enabled);
    // The wheels keep their digits for the next look.
    ASSERT_TRUE(c.g.Press("ChestHand"));
    c.g.Frames(2);
    EXPECT_EQ(c.wheels()->_numberArray[0], 1);
    EXPECT_EQ(c.wheels()->_changeRuller, 1);
    // Escape leaves it too (outside the close-up it pauses).
    c.g.engine().input.SetKey(Key::Escape, true);
    c.g.Frames(1);
    c.g.engine().input.SetKey(Key::Escape, false);
    c.g.Frames(2);
    EXPECT_FALSE(c.g.Shown("PadlockPanel"));
    EXPECT_FALSE(c.g.Shown("PauseGamePanel"));
}

// In every chest's close-up the way out is a close button of its own, clear of the padlock
// on screen and of the four wheel buttons, and nothing else is left over the padlock: not
// the chest's action button, not the crosshair, not the pause button. Every piece of the
// HUD the close-up hides is one that draws, not an empty place holder.
TEST(Chest, EveryCloseUpsWayOutStandsClearOfThePadlockAndItsButtons) {
    std::vector<test::ChestScene> cases = test::ChestScenes();
    cases.insert(cases.begin(), test::ChestScene{"PuzzleRoom", {}, ""});
    const glm::vec2 screen(1280.0f, 720.0f);
    for (const test::ChestScene& c : cases) {
        SCOPED_TRACE(c.scene);
        ChestRoom room;
        test::GameHarness& g = room.g;
        if (std::string(c.scene) != "PuzzleRoom") test::ArriveAt(g, c);
        g.engine().input.screenSize = screen;
        const std::string p = c.prefix;
        ASSERT_TRUE(g.Stand("chest"));
        EXPECT_TRUE(g.Shown("PauseButton"));
        ChessPadlock* chest = g.Get<ChessPadlock>("TreasureChest");
        ASSERT_NE(chest, nullptr);
        for (GameObject* o : chest->UI) {
            if (!o) continue;
            EXPECT_NE(o->GetComponentInChildren<Graphic>(), nullptr) << o->name << " hides nothing drawn";
        }
        ASSERT_TRUE(g.Press("ChestHand"));
        g.Frames(2);
        ASSERT_TRUE(g.Shown(p + "PadlockPanel"));
        EXPECT_FALSE(g.Shown("ChestHand"));
        EXPECT_FALSE(g.Shown("Crosshair"));
        EXPECT_FALSE(g.Shown("PauseButton"));
        ASSERT_TRUE(g.Shown(p + "PadlockCloseButton"));
        auto rectOf = [&g](const std::string& name) { return g.Get<RectTransform>(name)->CanvasRect(); };
        auto overlap = [](const Rect& a, const Rect& b) {
            return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        };
        const Rect close = rectOf(p + "PadlockCloseButton");
        const glm::vec2 canvas = g.Get<Canvas>("HudCanvas")->SizeFor(screen);
        EXPECT_GE(close.min.x, 0.0f);
        EXPECT_GE(close.min.y, 0.0f);
        EXPECT_LE(close.max.x, canvas.x);
        EXPECT_LE(close.max.y, canvas.y);
        for (const char* arrow : {"PadlockUpButton", "PadlockDownButton", "PadlockLeftButton", "PadlockRightButton"})
            EXPECT_FALSE(overlap(close, rectOf(p + arrow))) << arrow;
        for (const char* hud : {"PauseButton", "HealthText"})
            if (g.Shown(hud)) EXPECT_FALSE(overlap(close, rectOf(hud))) << hud;
        // The padlock's pieces as the close-up's camera draws them, in canvas units (y down).
        Camera* cam = g.Get<Camera>(p + "PadlockCamera");
        ASSERT_NE(cam, nullptr);
        const test::CanvasView view(*cam, screen, canvas);
        Rect lock{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (Transform* piece : g.Find(p + "PadlockGO")->transform.children())
            for (const glm::vec3& w : test::BoxCorners(*piece)) {
                glm::vec2 at;
                ASSERT_TRUE(view.At(w, &at)) << piece->gameObject->name << " lies behind the close-up's camera";
                lock.min = glm::min(lock.min, at);
                lock.max = glm::max(lock.max, at);
            }
        EXPECT_GT(lock.max.x - lock.min.x, canvas.x * 0.2f) << "the padlock fills the close-up";
        EXPECT_FALSE(overlap(close, lock)) << "the close button lies over the padlock";
        ASSERT_TRUE(g.Press(p + "PadlockCloseButton"));
        g.Frames(2);
        EXPECT_FALSE(g.Shown(p + "PadlockPanel"));
        EXPECT_TRUE(g.Shown("ChestHand"));
        EXPECT_TRUE(g.Shown("PauseButton"));
    }
}

TEST(Chest, AChestOpenedBeforeStartsOpenAndLetsOutOnlyWhatIsLeft) {
    // Opened before, one pickup taken.
    ChestRoom c([](Settings& s) {
        s.SetInt("abcp", 1);
        // This flag marks the second pickup as taken, which is why Ammo0 appears below and Ammo1
        // does not.
        s.SetInt("abaf1", 1);
    });
    EXPECT_FALSE(c.g.Shown("PadlockGO"));
    EXPECT_FALSE(c.g.Shown("ChestCollider"));
    c.g.Run(1.5);
    EXPECT_LT(c.g.Find("ChestLid")->transform.up().y, 0.3f) << "the lid stands open";
    EXPECT_FALSE(c.g.Shown("ChestHand"));
    // The chest's button is hidden here, so the handlers are called directly: opening again must
    // skip the taken pickup, and the close-up must stay shut.
    c.lock()->ChestOpenVoid();
    EXPECT_TRUE(c.g.Shown("Ammo0"));
    EXPECT_FALSE(c.g.Shown("Ammo1"));
    c.lock()->PadLockCamearaVoid();
    EXPECT_FALSE(c.g.Shown("PadlockPanel"));
}

TEST(Chest, TheGlowIsATriangleWaveOfGameTime) {
    struct Case {
        double t;
        float v;
    };
    // With a peak of 0.5 the wave repeats every second: it climbs to 0.5 at t = 0.5, is back down
    // to 0.25 at 0.75 and reaches 0 at 1.0, so 1.5 lands on the second peak.
    for (Case k : {Case{0, 0}, Case{0.25, 0.25f}, Case{0.5, 0.5f}, Case{0.75, 0.25f}, Case{1.0, 0}, Case{1.5, 0.5f}})
        EXPECT_NEAR(PadLockEmissionColor::Pulse(k.t, 0.5f), k.v, 1e-5f) << k.t;
    EXPECT_NEAR(PadLockEmissionColor::Pulse(3.0, 2.0f), 1.0f, 1e-5f) << "clamped to 1";
}

}  // namespace
}  // namespace nl
