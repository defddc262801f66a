// Health, death, coming back and medkits in the test room (which plays as Block B, one of
// the chapters that hold a medkit). Creature attacks are a kinematic box tagged as a
// creature's attack collider, moved into the player and out again.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "tests/PlayerRoom.h"

namespace nl {
namespace {

using test::PlayerRoom;
using test::TempDir;

void AddToucher(Scene& s, const char* tag) {
    GameObject* o = s.CreateObject(tag);
    o->tag = tag;
    o->transform.localPosition = {7, 1, -6};
    auto* box = o->AddComponent<BoxCollider>();
    box->size = glm::vec3(0.5f);
    box->isTrigger = true;
    box->kinematic = true;
}

void WithAttacks(Scene& s) {
    AddToucher(s, "ZombieAttack");
    AddToucher(s, "NL_LMBV");
}

// The collider swings into the player and back out.
void Touch(PlayerRoom& r, const char* tag) {
    GameObject* o = r.Obj(tag);
    o->transform.localPosition = r.body().position() + r.body().forward() * 0.5f;
    r.Frames(3);
    o->transform.localPosition = {7, 1, -6};
    r.Frames(3);
}

int Plays(PlayerRoom& r, const char* clip) { return int(r.Get<AudioSource>("Player")->PlayCount(clip)); }

TEST(Health, SixHitsFromAHundredEndInTheDeathView) {
    PlayerRoom r(TempDir("health"), WithAttacks);
    r.Seconds(1);
    auto* flash = r.Get<Animator>("HitFlash");
    for (int want : {82, 64, 46, 28, 10}) {
        GameObject* attack = r.Obj("ZombieAttack");
        attack->transform.localPosition = r.body().position();
        r.Frames(3);
        EXPECT_TRUE(flash->GetBool("phit"));
        attack->transform.localPosition = {7, 1, -6};
        r.Frames(3);
        EXPECT_FALSE(flash->GetBool("phit"));
        EXPECT_EQ(r.pphs().PlayerHealt, want);
        EXPECT_EQ(r.TextOf("HealthText"), std::to_string(want) + "%");
        EXPECT_FALSE(r.health().dead);
        EXPECT_FALSE(r.Shown("GameOverPanel"));
    }
    Touch(r, "ZombieAttack");  // 10 - 18 is -8: shown and kept as 0
    EXPECT_EQ(r.pphs().PlayerHealt, 0);
    EXPECT_EQ(r.TextOf("HealthText"), "0%");
    EXPECT_TRUE(r.health().dead);
    EXPECT_TRUE(r.Shown("GameOverPanel"));
    EXPECT_TRUE(r.Shown("DeadCamera"));
    EXPECT_FALSE(r.Shown("PlayerCamera"));
    EXPECT_TRUE(r.Shown("DeadSound"));
    EXPECT_TRUE(r.Get<Animator>("DeadBloodImage")->GetBool("dead"));
    EXPECT_EQ(Plays(r, "hit_flesh"), 6);
    EXPECT_EQ(Plays(r, "sting"), 0);
    r.Seconds(1);
    EXPECT_EQ(Plays(r, "sting"), 1);  // the game-over sound, a second after death
    Touch(r, "ZombieAttack");  // a hit on the dead: no damage, no second sound
    r.Seconds(1.5);
    EXPECT_EQ(r.pphs().PlayerHealt, 0);
    EXPECT_EQ(Plays(r, "hit_flesh"), 6);
    EXPECT_EQ(Plays(r, "sting"), 1);
}

TEST(Health, ComingBackOnceWithHalfHealthAndAHarmlessSecond) {
    PlayerRoom r(TempDir("revive"), WithAttacks);
    r.Seconds(1);
    for (int i = 0; i < 6; ++i) Touch(r, "ZombieAttack");
    ASSERT_TRUE(r.health().dead);
    ASSERT_TRUE(r.Press("ResurrectButton"));
    EXPECT_FALSE(r.health().dead);
    EXPECT_EQ(r.pphs().PlayerHealt, 50);
    EXPECT_FALSE(r.Shown("GameOverPanel"));
    EXPECT_FALSE(r.Shown("DeadCamera"));
    EXPECT_FALSE(r.Shown("DeadSound"));
    EXPECT_TRUE(r.Shown("PlayerCamera"));
    EXPECT_FALSE(r.Get<Button>("ResurrectButton")->interactable);
    EXPECT_FLOAT_EQ(r.Get<Image>("ResurrectButton")->color.a, 80.0f / 255.0f);
    r.Frames(1);
    EXPECT_EQ(r.TextOf("HealthText"), "50%");

    Touch(r, "ZombieAttack");  // within the second: no harm
    EXPECT_EQ(r.pphs().PlayerHealt, 50);
    r.Seconds(1);
    Touch(r, "ZombieAttack");
    EXPECT_EQ(r.pphs().PlayerHealt, 32);

    // Dying again: the panel offers only the replay now.
    for (int i = 0; i < 2; ++i) Touch(r, "ZombieAttack");
    EXPECT_TRUE(r.health().dead);
    EXPECT_TRUE(r.Shown("GameOverPanel"));
    EXPECT_FALSE(r.Press("ResurrectButton"));
    EXPECT_TRUE(r.health().dead);
    r.Seconds(1.5);
    EXPECT_EQ(Plays(r, "sting"), 1);  // once per scene load
}

TEST(Health, TheEmptyingZoneLeavesThePlayerWalkingUntilTheNextHit) {
    PlayerRoom r(TempDir("lmbv"), WithAttacks);
    r.Seconds(1);
    Touch(r, "NL_LMBV");
    EXPECT_EQ(r.pphs().PlayerHealt, 0);
    EXPECT_EQ(r.TextOf("HealthText"), "0%");
    EXPECT_FALSE(r.health().dead);
    EXPECT_FALSE(r.Shown("GameOverPanel"));
    glm::vec3 start = r.body().position();
    r.Stick(0, 1);
    r.Seconds(0.5);
    r.LetGoStick();
    r.Frames(3);
    EXPECT_GT(r.body().position().z - start.z, 3.0f);
    Touch(r, "ZombieAttack");
    EXPECT_TRUE(r.health().dead);
    EXPECT_EQ(r.pphs().PlayerHealt, 0);
    EXPECT_EQ(Plays(r, "hit_flesh"), 0);  // no damage step on an empty health
}

// Stands the player at the lying medkit, facing it.
void AtTheMedkit(PlayerRoom& r) {
    r.Teleport({-5, 0, 3});
    r.Frames(3);
}

TEST(Medkit, TakenMedkitIsBackAfterDyingWithoutACommit) {
    for (bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "saved before dying" : "no save");
        PlayerRoom r(TempDir("medkit"), WithAttacks);
        r.Seconds(1.2);
        EXPECT_FALSE(r.ms().enabled);  // the store went quiet after its first second
        EXPECT_FALSE(r.Shown("MedkitHand"));
        AtTheMedkit(r);
        ASSERT_TRUE(r.Shown("MedkitHand"));
        ASSERT_TRUE(r.Press("MedkitHand"));
        EXPECT_FALSE(r.Shown("MedkitGO"));
        EXPECT_FALSE(r.Shown("MedkitHand"));
        EXPECT_TRUE(r.Shown("MedkitUseButton"));
        EXPECT_EQ(r.TextOf("SubtitleText"), "I bought 1 Medkit");
        EXPECT_EQ(r.ms().MedkitBBlobkPref, 1);
        EXPECT_EQ(r.ms().MedkitMiktarInt, 1);
        EXPECT_EQ(Plays(r, "pickup"), 1);
        EXPECT_EQ(r.engine().settings.GetInt("mp0", -1), 0);  // in memory only
        if (commit) {
            r.ms().enabled = true;  // a save point's second
            r.Frames(2);
            r.ms().enabled = false;
        }
        r.Seconds(5);
        EXPECT_EQ(r.TextOf("SubtitleText"), "");

        for (int i = 0; i < 6; ++i) Touch(r, "ZombieAttack");
        ASSERT_TRUE(r.Press("ReplayButton"));
        r.Frames(1);
        EXPECT_EQ(r.engine().scenes.loadsCompleted(), 2);
        r.Seconds(1.2);
        EXPECT_EQ(r.pphs().PlayerHealt, 100);
        EXPECT_EQ(r.Shown("MedkitGO"), !commit);
        EXPECT_EQ(r.Shown("MedkitUseButton"), commit);
        EXPECT_EQ(r.ms().MedkitMiktarInt, commit ? 1 : 0);
        EXPECT_EQ(r.ms().MedkitBBlobkPref, commit ? 1 : 0);
    }
}

TEST(Medkit, UsingOneHealsOnlyAHurtPlayer) {
    PlayerRoom r(TempDir("medkit-use"), WithAttacks);
    r.Seconds(1.2);
    AtTheMedkit(r);
    ASSERT_TRUE(r.Press("MedkitHand"));
    ASSERT_TRUE(r.Press("MedkitUseButton"));  // at full health: nothing, and it is kept
    EXPECT_TRUE(r.Shown("MedkitUseButton"));
    EXPECT_EQ(r.ms().MedkitMiktarInt, 1);
    r.pphs().PlayerHealt = 99;
    ASSERT_TRUE(r.Press("MedkitUseButton"));
    EXPECT_EQ(r.pphs().PlayerHealt, 100);
    EXPECT_FALSE(r.Shown("MedkitUseButton"));
    EXPECT_EQ(r.ms().MedkitMiktarInt, 0);
    EXPECT_EQ(Plays(r, "pickup"), 2);  // taking it and using it
}

TEST(Medkit, OneAtMostIsCarried) {
    PlayerRoom r(TempDir("medkit-full"), WithAttacks, [](Settings& s) {
        s.SetInt("mmp", 1);  // carried in from another chapter
        s.SetInt("Turkce", 1);
        s.SetInt("English", 0);
    });
    r.Seconds(1.2);
    EXPECT_TRUE(r.Shown("MedkitUseButton"));  // restored a second into the scene
    AtTheMedkit(r);
    ASSERT_TRUE(r.Press("MedkitHand"));
    EXPECT_EQ(r.TextOf("SubtitleText"), "1 den fazla medkit alamam");
    EXPECT_TRUE(r.Shown("MedkitGO"));
    EXPECT_EQ(r.ms().MedkitBBlobkPref, 0);
    r.Seconds(5);
    EXPECT_EQ(r.TextOf("SubtitleText"), "");
}

// A panel over the controls (game over, pause, the loading screen) leaves the keys no
// button a finger could not reach; uncovered again, the same keys work.
TEST(Health, KeysDoNotReachButtonsUnderACoveringPanel) {
    enum class Cover { GameOver, Pause, Loading };
    for (Cover cover : {Cover::GameOver, Cover::Pause, Cover::Loading}) {
        SCOPED_TRACE(cover == Cover::GameOver ? "game over" : cover == Cover::Pause ? "pause" : "loading");
        PlayerRoom r(TempDir("covered-keys"), WithAttacks);
        r.Seconds(1.2);
        AtTheMedkit(r);
        ASSERT_TRUE(r.Press("MedkitHand"));
        ASSERT_EQ(r.ms().MedkitMiktarInt, 1);
        Touch(r, "ZombieAttack");  // hurt, so the carried medkit would be used
        const int hurt = r.pphs().PlayerHealt;
        ASSERT_LT(hurt, 100);
        r.Teleport({4, 0, 3});  // at the lamp, whose button stays shown under the panel
        r.Frames(3);
        ASSERT_TRUE(r.Shown("LampHand"));
        Input& in = r.input();
        auto tap = [&](Key k) {
            in.SetKey(k, true);
            r.Frames(1);
            in.SetKey(k, false);
            r.Frames(1);
        };
        GameObject* loading = r.Obj("LoadingPanelGO");
        switch (cover) {
            case Cover::GameOver:
                for (int i = 0; i < 6; ++i) Touch(r, "ZombieAttack");
                ASSERT_TRUE(r.health().dead);
                break;
            case Cover::Pause:
                tap(Key::Escape);
                ASSERT_TRUE(r.Shown("PauseGamePanel"));
                break;
            case Cover::Loading:
                ASSERT_NE(loading, nullptr);
                loading->parent()->SetActive(true);  // the test room starts with it put away
                loading->SetActive(true);
                r.Frames(1);
                ASSERT_TRUE(r.Shown("LoadingPanelGO"));
                break;
        }
        const bool lampBefore = r.Shown("Lamp");
        const int healthBefore = r.pphs().PlayerHealt;
        for (Key k : {Key::Num1, Key::E}) tap(k);
        EXPECT_EQ(r.pphs().PlayerHealt, healthBefore);  // the carried medkit was not used
        EXPECT_EQ(r.ms().MedkitMiktarInt, 1);
        EXPECT_TRUE(r.Shown("MedkitUseButton"));
        EXPECT_EQ(r.Shown("Lamp"), lampBefore);
        // The panel's own buttons still answer a finger; uncovered, the keys work again.
        switch (cover) {
            case Cover::GameOver:
                ASSERT_TRUE(r.Press("ResurrectButton"));
                EXPECT_EQ(r.pphs().PlayerHealt, 50);
                break;
            case Cover::Pause:
                ASSERT_TRUE(r.Press("ResumeButton"));
                break;
            case Cover::Loading:
                loading->SetActive(false);
                break;
        }
        r.Frames(3);
        const int uncovered = r.pphs().PlayerHealt;
        tap(Key::Num1);
        EXPECT_EQ(r.pphs().PlayerHealt, 100) << "from " << uncovered;
        EXPECT_EQ(r.ms().MedkitMiktarInt, 0);
        if (cover != Cover::GameOver) {  // the dead body stood up elsewhere
            tap(Key::E);
            EXPECT_NE(r.Shown("Lamp"), lampBefore);
        }
    }
}

}  // namespace
}  // namespace nl
