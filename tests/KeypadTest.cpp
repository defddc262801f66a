// The wall keypad through the real inputs: the player stands before Block A's keypad in
// the puzzle room, aims at each key through the crosshair (a drag on the look area) and
// presses the action button the key shows.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/TestPuzzleRoom.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameScenes.h"
#include "game/progress/AblockPref.h"
#include "game/puzzles/KeypadEntry.h"
#include "game/puzzles/PadlockPassword.h"
#include "game/shell/DilNumber.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

struct KeypadRoom : ::testing::Test {
    test::GameHarness g{[](SceneManager& m) {
        RegisterGameScenes(m);
        m.Register("PuzzleRoom", BuildPuzzleRoom);
    }};

    void SetUp() override {
        g.Start("PuzzleRoom");
        g.Run(0.5);
        ASSERT_TRUE(g.driver().WalkTo({-2, 0, 3.05f}).empty());
    }

    PadlockPassword* lock() { return g.Get<PadlockPassword>("KeypadAim"); }
    AudioSource* sound() { return g.Get<AudioSource>("PasswordKeypad"); }

    // Turns the view onto the key (its zone's middle) and lets a physics step report it.
    testing::AssertionResult Aim(const std::string& zone, const std::string& under = "Keypad") {
        GameObject* z = g.Find("PasswordKeypad/" + under + "/" + zone);
        GameObject* eye = g.Find("PlayerCamera");
        if (!z || !eye) return testing::AssertionFailure() << "no " << zone;
        glm::vec3 d = z->transform.position() - eye->transform.position();
        float yaw = glm::degrees(std::atan2(d.x, d.z));
        float pitch = glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
        auto r = g.Look(yaw, pitch);
        if (!r) return r;
        g.Frames(3);
        return testing::AssertionSuccess();
    }
    // Aims at the key and presses the button it shows.
    testing::AssertionResult Key(char key) {
        std::string zone = key == 'R' ? "Zoneexit" : key == 'G' ? "Zoneenter" : std::string("Zone") + key;
        std::string button = key == '3'   ? "Keypad3Hand"
                             : key == '5' ? "Keypad5Hand"
                             : key == '7' ? "Keypad7Hand"
                             : key == 'R' ? "KeypadRedHand"
                             : key == 'G' ? "KeypadGreenHand"
                                          : "KeypadWrongHand";
        auto r = Aim(zone);
        if (!r) return r;
        r = g.Press(button);
        g.Frames(2);
        return r;
    }
    testing::AssertionResult Keys(const std::string& keys) {
        for (char k : keys) {
            auto r = Key(k);
            if (!r) return r << " (key " << k << " of " << keys << ")";
        }
        return testing::AssertionSuccess();
    }
    bool Accepted() { return !g.Shown("PasswordKeypad/Keypad") && g.Shown("PasswordKeypad/Keypadnull"); }
};

TEST_F(KeypadRoom, AimingAtAKeyShowsItsButtonAndTheAimingCrosshair) {
    EXPECT_FALSE(g.Shown("CrossAim"));
    ASSERT_TRUE(Aim("Zone3"));
    EXPECT_TRUE(g.Shown("Keypad3Hand"));
    EXPECT_FALSE(g.Shown("Keypad5Hand"));
    EXPECT_FALSE(g.Shown("KeypadWrongHand"));
    EXPECT_TRUE(g.Shown("CrossAim"));
    EXPECT_FALSE(g.Shown("Crosshair"));
    ASSERT_TRUE(Aim("Zone8"));
    EXPECT_TRUE(g.Shown("KeypadWrongHand"));
    EXPECT_FALSE(g.Shown("Keypad3Hand"));
    EXPECT_TRUE(lock()->w8);
    // Looking away from the keypad gives the crosshair back.
    ASSERT_TRUE(g.Look(180, 0));
    g.Frames(3);
    EXPECT_FALSE(g.Shown("CrossAim"));
    EXPECT_TRUE(g.Shown("Crosshair"));
    EXPECT_FALSE(g.Shown("KeypadWrongHand"));
    EXPECT_FALSE(lock()->w8);
}

TEST_F(KeypadRoom, TheRightCodeOpensTheWayAndLeavesAnInertKeypad) {
    ASSERT_TRUE(Keys("35"));
    EXPECT_TRUE(g.Shown("PasswordKeypad/Keypad/Mark1"));
    EXPECT_TRUE(g.Shown("PasswordKeypad/Keypad/Mark2"));
    ASSERT_TRUE(Key('7'));
    EXPECT_FALSE(Accepted()) << "the entry is tested half a second after the third key";
    g.Run(0.6);
    EXPECT_TRUE(Accepted());
    EXPECT_FALSE(g.Shown("Passwordwordl"));
    EXPECT_FALSE(g.Shown("PadLockMark"));
    EXPECT_FALSE(g.Shown("Keypad7Hand"));
    EXPECT_EQ(lock()->abps->PadLock, 1);
    EXPECT_EQ(lock()->abps->BBlockDoorPref, 1);
    EXPECT_EQ(sound()->PlayCount("code_right"), 1u);
    EXPECT_EQ(sound()->PlayCount("code_wrong"), 0u);
    g.Run(2);
    for (const char* clip : {"key_turn", "padlock_open", "door_open"}) EXPECT_EQ(sound()->PlayCount(clip), 1u) << clip;
    // The keys are gone with the working keypad: aiming there shows no key button.
    ASSERT_TRUE(Aim("ZoneNesne1", "Keypadnull"));
    EXPECT_FALSE(g.Shown("Keypad3Hand"));
    EXPECT_TRUE(g.Shown("PadlockNullHand"));
    ASSERT_TRUE(g.Press("PadlockNullHand"));
    EXPECT_EQ(g.TextOf("SubtitleText"), "I already entered the password");
    g.Run(7.2);
    EXPECT_EQ(g.TextOf("SubtitleText"), "");
}

// After the code is taken, the display flashes green for 0.4 s and the door gives way in
// three sounds at 0.7, 1.15 and 1.6 s; a refused entry flashes red as long.
TEST_F(KeypadRoom, TheFlashAndTheDoorSoundsKeepTheirTimes) {
    auto secondsUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 240; ++frame) {
            if (done()) return frame / 60.0;
            g.Frames(1);
        }
        return -1.0;
    };
    ASSERT_TRUE(Keys("353"));
    ASSERT_GE(secondsUntil([&] { return g.Shown("PasswordKeypad/Keypad/FlashRed"); }), 0.0);
    EXPECT_NEAR(secondsUntil([&] { return !g.Shown("PasswordKeypad/Keypad/FlashRed"); }), 0.4, 0.04);
    ASSERT_TRUE(Keys("357"));
    ASSERT_GE(secondsUntil([&] { return Accepted(); }), 0.0);
    EXPECT_TRUE(lock()->FlashGreen->activeSelf());
    double at = 0;
    for (auto [clip, when] : {std::pair{"key_turn", 0.7}, {"padlock_open", 1.15}, {"door_open", 1.6}}) {
        EXPECT_EQ(sound()->PlayCount(clip), 0u) << clip;
        at += secondsUntil([&, clip = clip] { return sound()->PlayCount(clip) == 1; });
        EXPECT_NEAR(at, when, 0.04) << clip;
    }
    EXPECT_FALSE(lock()->FlashGreen->activeSelf());
}

TEST_F(KeypadRoom, WrongEntriesAreRefusedAndClearedEveryTime) {
    // Each is refused by the test after its third key; a wrong key first blocks the code.
    for (const char* keys : {"355", "537", "375", "335", "135", "999", "753"}) {
        size_t wrongBefore = sound()->PlayCount("code_wrong");
        ASSERT_TRUE(Keys(keys));
        g.Run(0.6);
        EXPECT_FALSE(Accepted()) << keys;
        EXPECT_EQ(sound()->PlayCount("code_wrong"), wrongBefore + 1) << keys;
        EXPECT_EQ(lock()->entry.Scint, 0) << keys;
        EXPECT_FALSE(lock()->entry.WrongBool) << keys;
        EXPECT_FALSE(g.Shown("PasswordKeypad/Keypad/Mark1")) << keys;
    }
    EXPECT_EQ(lock()->abps->PadLock, 0);
    // 1, 3, 5, 7: the entry is tested after 1, 3, 5 and refused; the 7 starts a new one.
    ASSERT_TRUE(Keys("135"));
    g.Run(0.6);
    EXPECT_FALSE(Accepted());
    ASSERT_TRUE(Key('7'));
    g.Run(0.6);
    EXPECT_FALSE(Accepted());
    EXPECT_EQ(lock()->entry.Scint, 1);
    // And the right code still opens afterwards.
    ASSERT_TRUE(Keys("R357"));
    g.Run(0.6);
    EXPECT_TRUE(Accepted());
}

TEST_F(KeypadRoom, GreenTestsAtOnceAndRedClearsWithABeep) {
    for (const char* keys : {"3G", "35G"}) {
        size_t wrongBefore = sound()->PlayCount("code_wrong");
        ASSERT_TRUE(Keys(keys));
        EXPECT_EQ(sound()->PlayCount("code_wrong"), wrongBefore + 1) << keys << " is refused at once";
        EXPECT_EQ(lock()->entry.Scint, 0);
        EXPECT_FALSE(Accepted());
    }
    size_t wrong = sound()->PlayCount("code_wrong"), beeps = sound()->PlayCount("beep");
    ASSERT_TRUE(Keys("35R"));
    EXPECT_EQ(sound()->PlayCount("code_wrong"), wrong) << "the red key clears without the refusal";
    EXPECT_EQ(sound()->PlayCount("beep"), beeps + 3);
    EXPECT_EQ(lock()->entry.Scint, 0);
    EXPECT_FALSE(g.Shown("PasswordKeypad/Keypad/Mark1"));
    // After the red key the code counts from its first digit again.
    ASSERT_TRUE(Keys("7357"));
    g.Run(0.6);
    EXPECT_FALSE(Accepted()) << "the 7 first blocks this entry";
    ASSERT_TRUE(Keys("357"));
    g.Run(0.6);
    EXPECT_TRUE(Accepted());
}

TEST_F(KeypadRoom, APressedKeyGoesInAndComesBack) {
    GameObject* key = g.Find("PasswordKeypad/Keypad/Key8");
    ASSERT_NE(key, nullptr);
    glm::vec3 rest = key->transform.localPosition;
    ASSERT_TRUE(Key('8'));
    g.Frames(4);
    EXPECT_GT(key->transform.localPosition.z, rest.z + 0.005f);
    g.Run(0.6);
    EXPECT_NEAR(key->transform.localPosition.z, rest.z, 1e-3f);
}

TEST_F(KeypadRoom, TheSharedWrongButtonCountsEvenWithNoWrongKeyAimedAt) {
    // Aiming at nothing of the keypad: no wrong-key flag is set.
    ASSERT_TRUE(g.Look(180, 0));
    g.Frames(3);
    lock()->OtherButton();
    EXPECT_EQ(lock()->entry.Scint, 1);
    EXPECT_TRUE(lock()->entry.WrongBool);
    EXPECT_TRUE(g.Shown("PasswordKeypad/Keypad/Mark1"));
    for (int d = 0; d <= 9; ++d) EXPECT_FALSE(lock()->padlockAnim->GetBool("k" + std::to_string(d))) << d;
}

TEST_F(KeypadRoom, TheInertKeypadSaysNoPasswordBeforeTheCodeInEveryLanguage) {
    // As Block A shows it before Carl tells the code.
    lock()->Keypad->SetActive(false);
    lock()->Keypadnull->SetActive(true);
    g.Frames(2);
    ASSERT_TRUE(Aim("ZoneNesne1", "Keypadnull"));
    ASSERT_TRUE(g.Press("PadlockNullHand"));
    EXPECT_EQ(g.TextOf("SubtitleText"), "I don't know the password, it's hard to guess");
    lock()->dns->Select(Lang::Cince);
    g.Look(180, 0);
    g.Frames(3);
    ASSERT_TRUE(Aim("ZoneNesne1", "Keypadnull"));
    ASSERT_TRUE(g.Press("PadlockNullHand"));
    EXPECT_EQ(g.TextOf("SubtitleText"), "我不知道密码，很难猜到");
}

// The entry rule alone, for the school entrance's code (4, 8, 6) that shares it.
TEST(KeypadEntry, ThePartsOfTheRuleTheEntranceKeypadShares) {
    struct Case {
        std::vector<int> presses;  // place in the code 1..3, 0 a wrong key
        bool accepted;
    };
    for (const Case& c : std::vector<Case>{{{1, 2, 3}, true},
                                           {{1, 2, 2}, false},
                                           {{2, 1, 3}, false},
                                           {{1, 3, 2}, false},
                                           {{1, 1, 2}, false},
                                           {{0, 1, 2}, false},
                                           {{1, 2, 3, 0}, true}}) {  // a key in the half second still accepts
        KeypadEntry e;
        bool due = false;
        for (int p : c.presses) {
            due = e.Count();
            p ? e.CodeKey(p) : e.OtherKey();
        }
        EXPECT_TRUE(due);
        EXPECT_EQ(e.Scint, 3);
        EXPECT_EQ(e.Enter(), c.accepted);
        EXPECT_EQ(e.Scint, 0);
    }
}

// A remark spoken while the keys are aimed at leaves every key in view: from the spot
// before the keypad and from as close as the player can step, on each screen shape, with
// the view on each key in turn, no key's middle lies under the subtitle line.
TEST_F(KeypadRoom, TheSubtitleLineKeepsOffTheKeysWhileTheyAreAimedAt) {
    const char* keys = "0123456789RG";
    auto zoneOf = [](char k) {
        return k == 'R' ? std::string("Zoneexit") : k == 'G' ? std::string("Zoneenter") : std::string("Zone") + k;
    };
    UISystem* ui = g.scene().FindSystem<UISystem>();
    GameObject* eye = g.Find("PlayerCamera");
    GameObject* plate = g.Find("SubtitleBacking");
    ASSERT_TRUE(ui && eye && plate && eye->GetComponent<Camera>());
    for (float stand : {3.05f, 3.6f})
    for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(2340, 1080), glm::vec2(1024, 768)}) {
        ASSERT_TRUE(g.driver().WalkTo({-2, 0, stand}).empty()) << stand;
        g.engine().input.screenSize = screen;
        for (char aimed : std::string(keys)) {
            ASSERT_TRUE(Aim(zoneOf(aimed)));
            g.Get<Text>("SubtitleText")->text = "A remark that someone speaks while the keys are aimed at";
            g.Frames(2);
            ASSERT_TRUE(g.Shown("CrossAim")) << aimed;
            const float scale = ui->ScaleOf(*plate);
            Rect band = plate->GetComponent<RectTransform>()->CanvasRect();
            band.min *= scale;
            band.max *= scale;
            const Camera* cam = eye->GetComponent<Camera>();
            const glm::mat4 m = cam->ProjectionMatrix(screen.x / screen.y) * cam->ViewMatrix();
            for (char k : std::string(keys)) {
                GameObject* z = g.Find("PasswordKeypad/Keypad/" + zoneOf(k));
                ASSERT_NE(z, nullptr) << k;
                const glm::vec4 c = m * glm::vec4(z->transform.position(), 1.0f);
                ASSERT_GT(c.w, 0.0f) << k;
                const glm::vec2 at{(c.x / c.w * 0.5f + 0.5f) * screen.x, (0.5f - c.y / c.w * 0.5f) * screen.y};
                EXPECT_FALSE(at.x > band.min.x && at.x < band.max.x && at.y > band.min.y && at.y < band.max.y)
                    << "key " << k << " at " << at.x << "," << at.y << " lies under the subtitle line ["
                    << band.min.x << "," << band.min.y << " - " << band.max.x << "," << band.max.y << "] on "
                    << screen.x << "x" << screen.y << ", aiming at " << aimed << " from z " << stand;
            }
        }
    }
}

}  // namespace
}  // namespace nl
