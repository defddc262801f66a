// The upper floor's dial padlock and its story through the real scene and inputs: the dials,
// their glow, the opening (once, however long the dials keep reporting it), the slammed
// office door's zones, Milena's run in the office, the teachers' room's chest and the cut
// scenes with a weapon number the HUD does not know.
#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameScenes.h"
#include "game/chapters/upstair/UpstairScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/combat/AmmoPrefab.h"
#include "game/meta/Basarimlar.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/dial/MoveRuller.h"
#include "game/puzzles/dial/PadLockPassword.h"
#include "tests/GameHarness.h"
#include "tests/PadlockArrows.h"

namespace nl {
namespace {

struct UpperFloor {
    test::GameHarness g;

    explicit UpperFloor(std::function<void(Settings&)> preset = nullptr) {
        if (preset) preset(g.settings());
        g.Start("8SchoolUstKat 1");
        g.Run(8.5);  // the loading screen offers its continue
        EXPECT_TRUE(g.Press("ClicktoContineButton"));
        g.Frames(2);
    }
    UpstairScript* us() { return g.Get<UpstairScript>("ActionCol"); }
    // In the office with the library key just taken: the door behind him is the slamming one.
    UpstairScript* TookTheLibraryKey(int slamStep = 0) {
        UpstairScript* s = us();
        if (!s) return nullptr;
        s->PrincipalsRoomInt = 2;
        s->LibrarykeyVoid();
        s->PrincipalsDoorSlapInt = slamStep;
        g.Frames(1);
        return s;
    }
    MoveRuller* dials() { return g.Get<MoveRuller>("PadlockGO"); }
    PadLockPassword* password() { return g.Get<PadLockPassword>("PadlockGO"); }
    float Glow(int dial) {
        auto* r = g.Get<MeshRenderer>("Ruller" + std::to_string(dial + 1));
        return r ? r->material->emissionColor.r : -1.0f;
    }
    testing::AssertionResult Presses(const std::string& arrows) { return test::PressArrows(g, arrows); }
    testing::AssertionResult OpenCloseUp() {
        if (auto r = g.Stand("Door4"); !r) return r;
        auto r = g.Press("PadlockHand");
        g.Frames(2);
        return r;
    }
    size_t Running(const std::string& routine) {
        size_t n = 0;
        for (const Scheduler::Info& i : g.scene().scheduler().List()) n += i.name == routine;
        return n;
    }
};

TEST(DialPadlock, DialsWrapTurnATenthEachAndTheSelectionWrapsBothWays) {
    UpperFloor f;
    ASSERT_TRUE(f.OpenCloseUp());
    ASSERT_TRUE(f.g.Shown("PadlockPanel"));
    ASSERT_NE(f.dials(), nullptr);
    EXPECT_TRUE(f.dials()->enabled);
    EXPECT_FALSE(f.g.Shown("HintButton"));
    EXPECT_FALSE(f.g.Shown("BaseballBateFireButton"));
    // Down on 0 shows 9, up on 9 shows 0, and each press turns the dial by 36 degrees.
    GameObject* first = f.g.Find("Ruller1");
    glm::quat before = first->transform.localRotation;
    ASSERT_TRUE(f.Presses("D"));
    EXPECT_EQ(f.dials()->_numberArray[0], 9);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(before) * first->transform.localRotation)), 36.0f, 0.01f);
    ASSERT_TRUE(f.Presses("U"));
    EXPECT_EQ(f.dials()->_numberArray[0], 0);
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(before) * first->transform.localRotation)), 0.0f, 0.01f);
    // Left from the first dial selects the fourth, right from the fourth the first; the
    // unused counter turns with them.
    ASSERT_TRUE(f.Presses("L"));
    EXPECT_EQ(f.dials()->_changeRuller, 3);
    EXPECT_EQ(f.dials()->_numberRuller, 3);
    ASSERT_TRUE(f.Presses("U"));
    EXPECT_EQ(f.dials()->_numberArray[3], 1);
    ASSERT_TRUE(f.Presses("R"));
    EXPECT_EQ(f.dials()->_changeRuller, 0);
    EXPECT_EQ(f.dials()->_numberRuller, 0);
    // Closed and opened again, the dials keep their digits; closed, they stop testing.
    ASSERT_TRUE(f.g.Press("PadlockHand"));
    f.g.Frames(1);
    EXPECT_FALSE(f.g.Shown("PadlockPanel"));
    EXPECT_FALSE(f.dials()->enabled);
    EXPECT_TRUE(f.g.Shown("HintButton"));
    EXPECT_TRUE(f.g.Shown("BaseballBateFireButton"));
    ASSERT_TRUE(f.OpenCloseUp());
    EXPECT_EQ(f.dials()->_numberArray, (std::array<int, 4>{0, 0, 0, 1}));
}

TEST(DialPadlock, OnlyTheSelectedDialGlowsAndOnlyAfterTheFirstPress) {
    UpperFloor f;
    ASSERT_TRUE(f.OpenCloseUp());
    f.g.Run(0.5);  // the pulse is at its height half a second in
    for (int d = 0; d < 4; ++d) EXPECT_EQ(f.Glow(d), 0.0f) << "dial " << d;
    ASSERT_TRUE(f.Presses("R"));
    double t = 0;
    float brightest = 0;
    for (; t < 1.0; t += 0.05) {  // one period of the pulse
        f.g.Run(0.05);
        brightest = std::max(brightest, f.Glow(1));
        EXPECT_EQ(f.Glow(0), 0.0f);
        EXPECT_EQ(f.Glow(2), 0.0f);
        EXPECT_EQ(f.Glow(3), 0.0f);
    }
    EXPECT_GT(brightest, 0.4f);
    EXPECT_LE(brightest, 0.5f);
}

TEST(DialPadlock, TheNotesCombinationOpensItOnceAndTheGeniusCountsOnce) {
    UpperFloor f;
    ASSERT_TRUE(f.OpenCloseUp());
    ASSERT_TRUE(f.Presses("UURDDDRUUUULLLD"));  // 2 7 4 9
    f.g.Frames(1);
    EXPECT_TRUE(f.us()->padlockOpening());
    // The dials report the combination every frame until they stop 2.6 s later, but the
    // opening runs once.
    f.g.Run(0.5);
    EXPECT_EQ(f.Running("PadlockTureIE"), 1u);
    EXPECT_TRUE(f.us()->SoruPadlockTrueBool);
    EXPECT_TRUE(f.g.Shown("CombinationPadlockOPenSound"));
    EXPECT_FALSE(f.g.Shown("PasswordPageImage"));
    for (int d = 0; d < 4; ++d) EXPECT_EQ(f.Glow(d), 0.0f) << "dial " << d;
    f.g.Run(2.3);
    EXPECT_FALSE(f.g.Shown("PadlockGO"));
    EXPECT_EQ(f.Running("PadlockTureIE"), 0u);
    EXPECT_FALSE(f.dials()->enabled);
    EXPECT_TRUE(f.g.Shown("HintButton"));
    EXPECT_TRUE(f.g.Shown("PassLockerMark"));
    EXPECT_FALSE(f.password()->basarimControlBool);
    auto* bs = f.us()->bs;
    ASSERT_NE(bs, nullptr);
    EXPECT_EQ(bs->GeniusBasInt, 1);
    EXPECT_EQ(bs->BasarimYuzdeInt, 1);
}

TEST(DialPadlock, AllZeroMatchesAtOnceAndWithoutTheSwitchGivesNoAchievement) {
    UpperFloor f;
    f.password()->_numberPassword = {0, 0, 0, 0};
    f.password()->basarimControlBool = false;
    ASSERT_TRUE(f.OpenCloseUp());
    f.g.Run(0.2);
    EXPECT_TRUE(f.us()->SoruPadlockTrueBool);
    f.g.Run(3);
    EXPECT_FALSE(f.g.Shown("PadlockGO"));
    EXPECT_EQ(f.us()->bs->GeniusBasInt, 0);
}

TEST(UpperFloor, TheSlammedOfficeDoorSoundsOnceAndAdvancesOnlyOncePressed) {
    UpperFloor f;
    UpstairScript* us = f.TookTheLibraryKey();
    ASSERT_NE(us, nullptr);
    auto slams = [&] { return us->SesKaynak->PlayCount("door_close"); };
    ASSERT_TRUE(f.g.Stand("Door21"));
    EXPECT_EQ(slams(), 1u);
    EXPECT_EQ(us->PrincipalsDoorSlapInt, 0);
    ASSERT_TRUE(f.g.Stand("Door13"));
    ASSERT_TRUE(f.g.Stand("Door21"));
    EXPECT_EQ(slams(), 1u) << "the slam sounds on the first entry only";
    EXPECT_EQ(us->PrincipalsDoorSlapInt, 0) << "the door advances only after it was pressed";
    ASSERT_TRUE(f.g.Stand("Door22"));
    ASSERT_TRUE(f.g.Press("PrincipalDoorSlapHand"));
    EXPECT_EQ(f.g.TextOf("SubtitleText"), "locked");
    EXPECT_EQ(us->PrincipalsDoorSlapInt, 1);
    // Back into the room, its zones lead on one by one.
    ASSERT_TRUE(f.g.Stand("Door21"));
    EXPECT_GE(us->PrincipalsDoorSlapInt, 2);
    EXPECT_FALSE(f.g.Shown("PrincipalsDoorSlapCollider"));
    EXPECT_EQ(slams(), 1u);
}

// The slammed door pressed from wherever its button shows (walked up to from the far side
// of the room, from the east, from the west): a step back into the room enters the first
// of its zones, which is out of the hands' reach there, and the sequence leads on.
TEST(UpperFloor, FromTheSlammedDoorAStepIntoTheOfficeLeadsOn) {
    const glm::vec3 approaches[] = {{27.3f, 11.411f, 48.3f}, {34.5f, 11.411f, 46.0f}, {23.5f, 11.411f, 45.2f}};
    for (const glm::vec3& from : approaches) {
        SCOPED_TRACE(from.x);
        UpperFloor f;
        UpstairScript* us = f.TookTheLibraryKey();
        ASSERT_NE(us, nullptr);
        ASSERT_TRUE(f.g.Walk("Door21"));  // the slam
        ASSERT_EQ(f.g.driver().WalkTo(from), "");
        ASSERT_TRUE(f.g.Walk("Door22"));
        ASSERT_TRUE(f.g.Press("PrincipalDoorSlapHand"));
        ASSERT_EQ(us->PrincipalsDoorSlapInt, 1);
        ASSERT_EQ(f.g.driver().WalkTo({29.8f, 11.411f, 46.4f}), "");
        f.g.Frames(2);
        EXPECT_GE(us->PrincipalsDoorSlapInt, 2) << "walking into the office does nothing";
    }
}

// Shut in the office, Milena shows herself by the far wall, then runs at the player for a
// second on "mr", legs pumping, and is gone.
TEST(UpperFloor, MilenaRunsAtThePlayerInTheOfficeAndVanishes) {
    UpperFloor f;
    UpstairScript* us = f.TookTheLibraryKey(3);  // pressed and walked through the first two zones
    ASSERT_NE(us, nullptr);
    ASSERT_TRUE(f.g.Stand("Door21"));
    f.g.Run(3.4);  // the red door, Milena, the key's click
    GameObject* milena = us->milenaGO3;
    ASSERT_NE(milena, nullptr);
    ASSERT_TRUE(milena->activeInHierarchy());
    EXPECT_FALSE(us->Milena3Anim->GetBool("mr"));
    GameObject* body = milena->Find("Figure");
    GameObject* leg = milena->Find("Figure/Pelvis/LegL");
    ASSERT_TRUE(body && leg);
    const glm::vec3 from = body->transform.position();
    const glm::quat legAtRest = leg->transform.localRotation;
    const glm::vec3 heading = milena->transform.forward();
    f.g.Run(0.3);  // "mr" is set 3.51 s in
    EXPECT_TRUE(us->Milena3Anim->GetBool("mr"));
    f.g.Run(0.5);
    ASSERT_TRUE(milena->activeInHierarchy());
    const glm::vec3 run = body->transform.position() - from;
    EXPECT_GT(glm::dot(run, heading), 1.0f) << "she runs along her heading";
    EXPECT_LT(glm::length(run - glm::dot(run, heading) * heading), 0.05f);
    EXPECT_GT(glm::degrees(glm::angle(glm::inverse(legAtRest) * leg->transform.localRotation)), 5.0f) << "her legs swing";
    f.g.Run(0.4);
    EXPECT_FALSE(milena->activeInHierarchy());
    f.g.Run(1.2);
    EXPECT_TRUE(f.g.Shown("PrincipalsRoomDoor2")) << "then the office door can be opened";
}

// The teachers' room's chest through the real inputs: the combination drops the padlock and
// sets the chest's flag, counting towards the pirate once; the close-up does not come back.
TEST(UpperFloor, TheChestOpensOnItsCombinationAndCountsOnce) {
    UpperFloor f;
    ChessPadlock* lock = f.g.Get<ChessPadlock>("TreasureChest");
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(f.g.Stand("chest"));
    ASSERT_TRUE(f.g.Press("ChestHand"));
    f.g.Frames(2);
    EXPECT_TRUE(f.g.Shown("ChestPadlockPanel"));
    EXPECT_FALSE(f.g.Shown("PadlockPanel")) << "the dial padlock's panel stays shut";
    ASSERT_TRUE(test::PressArrows(f.g, "DDRURUUUUURUU", "Chest"));  // 8 1 5 2
    EXPECT_TRUE(f.g.Shown("ChestPadlockGO"));
    EXPECT_EQ(lock->apss->UpstairChestPref, 0);
    ASSERT_TRUE(test::PressArrows(f.g, "U", "Chest"));  // 8 1 5 3
    EXPECT_FALSE(f.g.Shown("ChestPadlockGO"));
    EXPECT_TRUE(f.g.Shown("PadlockGO")) << "the dial padlock stays on its locker";
    EXPECT_EQ(lock->apss->UpstairChestPref, 1);
    EXPECT_EQ(lock->bs->KorsanInt, 1);
    EXPECT_EQ(lock->bs->BasarimYuzdeInt, 0);
    f.g.Frames(3);
    EXPECT_FALSE(f.g.Shown("Ammo1"));
    ASSERT_TRUE(f.g.Press("ChestHand"));
    f.g.Frames(2);
    EXPECT_TRUE(f.g.Shown("Ammo1"));
    EXPECT_TRUE(f.g.Shown("Ammo5"));
    EXPECT_FALSE(f.g.Shown("ChestCollider"));
    EXPECT_FALSE(f.g.Shown("ChestPadlockPanel"));
    lock->PadLockCamearaVoid();  // a stray press once open
    f.g.Run(1);  // the wheels went with the padlock: their test no longer runs
    EXPECT_FALSE(f.g.Shown("ChestPadlockPanel"));
    EXPECT_EQ(lock->bs->KorsanInt, 1) << "counted once";
}

// Opened in an earlier visit: the chest starts open, its button is gone, and only the
// pickups not yet taken lie in it; still shut, its pickups stay hidden.
TEST(UpperFloor, TheChestStartsAsItWasLeft) {
    struct Case {
        int opened, shellsTaken;
        bool padlock, rounds, shells;
    };
    for (const Case c : {Case{1, 1, false, true, false}, Case{1, 0, false, true, true}, Case{0, 0, true, false, false}}) {
        UpperFloor f([&c](Settings& s) {
            s.SetInt("uscp", c.opened);
            s.SetInt("usaf5", c.shellsTaken);
        });
        const std::string at = "opened " + std::to_string(c.opened) + ", shells taken " + std::to_string(c.shellsTaken);
        EXPECT_EQ(f.g.Shown("ChestPadlockGO"), c.padlock) << at;
        EXPECT_EQ(f.g.Shown("ChestCollider"), c.padlock) << at;
        EXPECT_EQ(f.g.Shown("Ammo1"), c.rounds) << at;
        EXPECT_EQ(f.g.Shown("Ammo5"), c.shells) << at;
        EXPECT_FALSE(f.g.Shown("ChestHand")) << at;
        if (c.opened) {
            f.g.Get<ChessPadlock>("TreasureChest")->PadLockCamearaVoid();
            EXPECT_FALSE(f.g.Shown("ChestPadlockPanel")) << at;
        }
    }
}

// The cut scenes give back the held weapon's buttons; with a weapon number the HUD does not
// know they give back none, and the general controls all the same.
TEST(UpperFloor, CutScenesRestoreTheHeldWeaponsButtonsOrNoneForAnUnknownOne) {
    struct Case {
        int weapon;
        bool bat, revolver, reload, switcher;
    };
    for (const Case c : {Case{0, true, false, false, true}, Case{1, false, true, true, true}, Case{7, false, false, false, false}}) {
        UpperFloor f;
        GunsPrefaps* gps = f.us()->gps;
        ASSERT_NE(gps, nullptr);
        gps->WeaponNumber = c.weapon;
        ASSERT_TRUE(f.g.Stand("Door17"));
        ASSERT_TRUE(f.g.Press("StairDugmHand"));
        f.g.Run(1.3);
        EXPECT_TRUE(f.g.Shown("StairCamera"));
        EXPECT_FALSE(f.g.Shown("JoyStick"));
        f.g.Run(11);
        EXPECT_FALSE(f.g.Shown("StairCamera")) << "weapon " << c.weapon;
        EXPECT_TRUE(f.us()->roofdoorunlockedbool);
        EXPECT_EQ(f.g.Shown("BaseballBateFireButton"), c.bat) << "weapon " << c.weapon;
        EXPECT_EQ(f.g.Shown("RevolverFireButton"), c.revolver) << "weapon " << c.weapon;
        EXPECT_EQ(f.g.Shown("RevolverReloadButton"), c.reload) << "weapon " << c.weapon;
        EXPECT_EQ(f.g.Shown("WeaponSwitchButton"), c.switcher) << "weapon " << c.weapon;
        EXPECT_TRUE(f.g.Shown("JoyStick")) << "weapon " << c.weapon;
    }
}

}  // namespace
}  // namespace nl
