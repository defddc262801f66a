// The fight in the arena: creatures, weapons and their rules, through the inputs a
// player has (taps and holds on the HUD's buttons, drags on the look area).
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/TestArena.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/WeaponSystem.h"
#include "game/combat/Zombie.h"
#include "game/meta/Basarimlar.h"
#include "tests/PlayerRoom.h"

namespace nl::test {

namespace {

struct Arena : PlayerRoom {
    explicit Arena(std::function<void(Settings&)> preset, const std::string& tag = "arena")
        : PlayerRoom(TempDir(tag), nullptr, std::move(preset), BuildArena, "Arena") {}

    Zombie& Creature(const std::string& name) { return *Get<Zombie>(name); }
    Basarimlar& bs() { return *Get<Basarimlar>("Basarimlar"); }
    WeaponSystem& Revolver() { return *Get<WeaponSystem>("RevolverFPS"); }
    WeaponSystem& Sawoff() { return *Get<WeaponSystem>("SawoffFPS"); }

    // Claws blunted: the creature comes and swings but cannot hurt (for counting hits).
    void Harmless(Zombie& z) {
        for (Collider* c : z.col)
            if (c && c->CompareTag("ZombieAttack")) c->gameObject->tag = "Untagged";
    }

    // Aims at a creature's chest from where the player stands, dragging on the look area.
    void AimAt(Zombie& z) {
        glm::vec3 eye = Obj("PlayerCamera")->transform.position();
        glm::vec3 chest = z.gameObject->transform.position() + glm::vec3(0, 0.4f, 0);
        glm::vec3 d = chest - eye;
        EXPECT_TRUE(Look(glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))))));
    }
    // One press of a firearm's attack button: a finger down, a frame, lifted.
    void Shoot(const std::string& button) {
        glm::vec2 at = Center(button);
        input().pointerEvents.push_back({7, PointerPhase::Down, at});
        Frames(1);
        input().pointerEvents.push_back({7, PointerPhase::Up, at});
        Frames(1);
    }
    size_t Plays(const char* clip) { return Get<AudioSource>("Player")->PlayCount(clip); }
};

void Difficulty(Settings& s, const char* key) { s.SetInt(key, 1); }

void AllWeapons(Settings& s, int inHand) {
    s.SetInt("rvp", 1);
    s.SetInt("sop", 1);
    s.SetInt("wn", inHand);
    s.SetInt("rm", 30);
    s.SetInt("som", 30);
}

// The revolver in hand with this clip and reserve.
std::function<void(Settings&)> RevolverWith(int clip, int reserve) {
    return [=](Settings& s) {
        AllWeapons(s, 1);
        s.SetInt("rb", clip);
        s.SetInt("rm", reserve);
    };
}

}  // namespace

// Hits to kill by difficulty and weapon, with the aim on the creature's chest and the
// attack button pressed as a finger does.
TEST(Combat, HitsToKillByDifficultyAndWeapon) {
    struct Row {
        const char* difficulty;
        int revolver30, revolver60, revolver90, shotgun, bat;
    };
    const Row rows[] = {{"ez", 4, 2, 2, 2, 4}, {"nz", 5, 3, 2, 3, 5}, {"hz", 5, 3, 2, 3, 6}, {"nmz", 5, 3, 2, 3, 6}};
    for (const Row& row : rows) {
        struct Case {
            const char* what;
            int weapon, damage, hits;
        };
        const Case cases[] = {{"revolver 30", 1, 30, row.revolver30},
                              {"revolver 60", 1, 60, row.revolver60},
                              {"revolver 90", 1, 90, row.revolver90},
                              {"shotgun", 2, 0, row.shotgun},
                              {"bat", 0, 0, row.bat}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row.difficulty) + " " + c.what);
            Arena a([&](Settings& s) {
                Difficulty(s, row.difficulty);
                AllWeapons(s, c.weapon);
                if (c.damage) s.SetInt("rdp", c.damage);
            });
            Zombie& z = a.Creature("ArenaZombie2");
            a.Harmless(z);
            if (c.weapon == 0) {
                // Close enough for it to come to the bat, and the other creature away.
                a.Obj("ArenaZombie")->SetActive(false);
                a.Teleport({-7, 0, 4});
            }
            a.Seconds(2);
            const int killsBefore = a.bs().KillingMonsterSayacPref;
            for (int hit = 1; hit <= c.hits; ++hit) {
                EXPECT_FALSE(z.dead()) << "dead before hit " << hit;
                if (c.weapon == 0) {
                    ASSERT_TRUE(a.Press("BaseballBateFireButton")) << "swing " << hit;
                    a.Seconds(1.9);
                } else {
                    a.AimAt(z);
                    float before = z.Healt;
                    a.Shoot(c.weapon == 1 ? "RevolverFireButton" : "SawoffFireButton");
                    EXPECT_LT(z.Healt, before) << "shot " << hit << " missed";
                    a.Seconds(c.weapon == 1 ? 0.7 : 1.6);  // the shot interval (and the shotgun's reload)
                }
            }
            a.Frames(2);
            EXPECT_TRUE(z.dead());
            EXPECT_TRUE(z.anim->GetBool("death"));
            EXPECT_EQ(a.bs().KillingMonsterSayacPref, killsBefore + 1);
            a.Seconds(5.1);  // the body goes FalseTime after death
            EXPECT_FALSE(a.Shown("ArenaZombie2"));
        }
    }
}

TEST(Combat, TheThirtiethKillAndTheSixthGhostUnlockOnce) {
    Arena a([](Settings& s) {
        s.SetInt("nz", 1);
        s.SetInt("kmsp", 29);
        s.SetInt("hgsp", 5);
    });
    a.Seconds(1.5);
    Basarimlar& bs = a.bs();
    ASSERT_EQ(bs.KillingMonsterSayacPref, 29);
    a.Creature("ArenaZombie").Healt = 0;
    a.Frames(2);
    EXPECT_EQ(bs.KillingMonsterSayacPref, 30);
    EXPECT_EQ(bs.KillingMonsterInt, 1);
    const size_t chimes = a.Get<AudioSource>("Basarimlar") ? a.Get<AudioSource>("Basarimlar")->history.size() : 0;
    a.Creature("ArenaZombie2").Healt = 0;
    a.Frames(2);
    EXPECT_EQ(bs.KillingMonsterSayacPref, 31);
    if (a.Get<AudioSource>("Basarimlar")) EXPECT_EQ(a.Get<AudioSource>("Basarimlar")->history.size(), chimes);
    // The ghost counts as a creature and as a ghost.
    EXPECT_EQ(bs.GhostHunterInt, 0);
    a.Creature("ArenaGhost").Healt = 0;
    a.Frames(2);
    EXPECT_EQ(bs.GhostHunterSayacPref, 6);
    EXPECT_EQ(bs.GhostHunterInt, 1);
    EXPECT_EQ(bs.KillingMonsterSayacPref, 32);
    // A dead creature does not count again.
    a.Creature("ArenaGhost").Healt = -50;
    a.Seconds(1);
    EXPECT_EQ(bs.GhostHunterSayacPref, 6);
    EXPECT_EQ(bs.KillingMonsterSayacPref, 32);
}

TEST(Combat, ACreatureHurtFromBeyondItsSightChasesWithinForty) {
    Arena a([](Settings& s) { AllWeapons(s, 1); });
    Zombie& z = a.Creature("ArenaZombie2");
    a.Harmless(z);
    a.Seconds(2);
    const glm::vec3 start = z.gameObject->transform.position();
    ASSERT_GT(z.mesafe, z.gorusmesafesi);  // 18 m off, it sees 11
    a.Seconds(2);
    EXPECT_LT(glm::distance(z.gameObject->transform.position(), start), 0.05f);  // standing
    a.AimAt(z);
    a.Shoot("RevolverFireButton");
    a.Seconds(4);
    EXPECT_FLOAT_EQ(z.gorusmesafesi, 40.0f);
    EXPECT_LT(z.mesafe, 16.5f);  // it is coming
}

TEST(Combat, TheBatColliderIsOnOnlyWithTheBatInHand) {
    Arena a([](Settings& s) { AllWeapons(s, 0); });
    a.Seconds(2);
    for (const char* n : {"ArenaZombie", "ArenaZombie2", "ArenaGhost"}) EXPECT_TRUE(a.Creature(n).BaseCol->enabled) << n;
    ASSERT_TRUE(a.Press("WeaponSwitchButton"));
    EXPECT_EQ(a.gps().WeaponNumber, 1);
    EXPECT_TRUE(a.Shown("RevolverFPS"));
    EXPECT_FALSE(a.Shown("BaseballBateFPS"));
    for (const char* n : {"ArenaZombie", "ArenaZombie2", "ArenaGhost"}) EXPECT_FALSE(a.Creature(n).BaseCol->enabled) << n;
    ASSERT_TRUE(a.Press("WeaponSwitchButton"));
    EXPECT_TRUE(a.Shown("SawoffFPS"));
    ASSERT_TRUE(a.Press("WeaponSwitchButton"));
    EXPECT_EQ(a.gps().WeaponNumber, 0);
    EXPECT_TRUE(a.Shown("BaseballBateFPS"));
    EXPECT_FALSE(a.Shown("MermiPanel"));
    for (const char* n : {"ArenaZombie", "ArenaZombie2", "ArenaGhost"}) EXPECT_TRUE(a.Creature(n).BaseCol->enabled) << n;
}

TEST(Combat, SwitchingCyclesOnlyThroughOwnedWeapons) {
    struct Case {
        int revolver, sawoff;
        std::vector<int> presses;
    };
    for (const Case& c : {Case{0, 0, {0, 0}}, Case{1, 0, {1, 0, 1}}, Case{1, 1, {1, 2, 0, 1}}}) {
        Arena a([&](Settings& s) {
            s.SetInt("rvp", c.revolver);
            s.SetInt("sop", c.sawoff);
        });
        a.Seconds(2);
        for (int want : c.presses) {
            ASSERT_TRUE(a.Press("WeaponSwitchButton"));
            EXPECT_EQ(a.gps().WeaponNumber, want);
            EXPECT_EQ(a.Shown("BaseballBateFPS"), want == 0);
            EXPECT_EQ(a.Shown("RevolverFPS"), want == 1);
            EXPECT_EQ(a.Shown("SawoffFPS"), want == 2);
        }
    }
}

TEST(Combat, ACreatureInAResurrectZoneDiesAndCounts) {
    Arena a([](Settings& s) { s.SetInt("nz", 1); });
    a.Seconds(1.5);
    Zombie& z = a.Creature("ArenaZombie2");
    z.agent->Warp({-8, 0, -8});  // onto the red plate
    a.Frames(3);
    EXPECT_TRUE(z.dead());
    EXPECT_EQ(a.bs().KillingMonsterSayacPref, 1);
    EXPECT_FALSE(z.agent->enabled);
    EXPECT_TRUE(a.Shown("ArenaZombie2/DeadSound"));
}

// Whatever the difficulty, a blow takes 18.
TEST(Combat, ACreatureThatReachesThePlayerTakesEighteenAHit) {
    for (const char* difficulty : {"ez", "nmz"}) {
        SCOPED_TRACE(difficulty);
        Arena a([&](Settings& s) { Difficulty(s, difficulty); });
        a.Teleport({-7, 0, 5});
        a.Seconds(1);
        int seen = 100;
        std::vector<int> steps;
        for (int f = 0; f < 60 * 8 && steps.size() < 3; ++f) {
            a.Frames(1);
            int h = a.pphs().PlayerHealt;
            if (h != seen) steps.push_back(seen - h), seen = h;
        }
        ASSERT_EQ(steps.size(), 3u);
        for (int d : steps) EXPECT_EQ(d, 18);
    }
}

TEST(Combat, EmptyClipFullClipNoReserveAndSwitchingDuringAReload) {
    // Empty clip and no reserve: nothing goes off, the rewarded-ammunition offer shows.
    {
        Arena a(RevolverWith(0, 0));
        a.Seconds(2);
        a.Shoot("RevolverFireButton");
        a.Seconds(0.5);
        EXPECT_EQ(a.Plays("revolver_shot"), 0u);
        EXPECT_TRUE(a.Shown("MermiReklamButton"));
        EXPECT_FALSE(a.Revolver().reload);
        ASSERT_TRUE(a.Press("MermiReklamButton"));
        EXPECT_TRUE(a.Shown("MermiReklamPanel"));
        EXPECT_EQ(a.TextOf("MermiReklamText"),
                  "There are bullets all over the school. You can watch the video for extra ammo");
        ASSERT_TRUE(a.Press("MermiReklamCloseButton"));
        EXPECT_FALSE(a.Shown("MermiReklamPanel"));
    }
    // A full clip, or no reserve: the reload button does nothing.
    for (int clip : {6, 3}) {
        Arena a(RevolverWith(clip, clip == 6 ? 5 : 0));
        a.Seconds(2);
        ASSERT_TRUE(a.Press("RevolverReloadButton"));
        EXPECT_FALSE(a.Revolver().reload);
        a.Seconds(2);
        EXPECT_EQ(a.apps().RevolverBullet, clip);
    }
    // One shot, a reload; switching away mid-reload and back: it finishes, nothing lost.
    {
        Arena a(RevolverWith(6, 4));
        a.Seconds(2);
        a.Shoot("RevolverFireButton");
        EXPECT_EQ(a.apps().RevolverBullet, 5);
        EXPECT_EQ(a.TextOf("AmmoText"), "5");
        ASSERT_TRUE(a.Press("RevolverReloadButton"));
        EXPECT_TRUE(a.Revolver().reload);
        a.Seconds(0.5);
        ASSERT_TRUE(a.Press("WeaponSwitchButton"));  // to the shotgun
        ASSERT_TRUE(a.Press("WeaponSwitchButton"));  // the bat
        a.Seconds(2);
        EXPECT_EQ(a.apps().RevolverBullet, 5);  // the revolver, put away, waits
        ASSERT_TRUE(a.Press("WeaponSwitchButton"));
        a.Seconds(2);
        EXPECT_FALSE(a.Revolver().reload);
        EXPECT_EQ(a.apps().RevolverBullet, 6);
        EXPECT_EQ(a.apps().RevolverMagazine, 3);
        EXPECT_EQ(a.TextOf("SarjorText"), "3");
        EXPECT_TRUE(a.Revolver().ReloadSound[7] && !a.Revolver().ReloadSound[7]->activeSelf());
    }
    // An empty clip with a reserve reloads by itself, as much as the reserve holds.
    {
        Arena a(RevolverWith(0, 4));
        a.Seconds(4);
        EXPECT_EQ(a.apps().RevolverBullet, 4);
        EXPECT_EQ(a.apps().RevolverMagazine, 0);
    }
}

TEST(Combat, FiringAtTheDeadAndDyingDuringAStagger) {
    Arena a([](Settings& s) {
        s.SetInt("ez", 1);
        AllWeapons(s, 2);
    });
    Zombie& z = a.Creature("ArenaZombie2");
    a.Harmless(z);
    a.Seconds(2);
    a.AimAt(z);
    a.Shoot("SawoffFireButton");
    EXPECT_TRUE(z.hit);  // staggering
    a.Seconds(0.2);
    ASSERT_TRUE(z.hit);
    z.Healt = 1;  // the next shot kills it within its stagger
    a.Seconds(1.5);
    a.AimAt(z);
    a.Shoot("SawoffFireButton");
    a.Frames(2);
    ASSERT_TRUE(z.dead());
    const glm::vec3 where = z.gameObject->transform.position();
    EXPECT_EQ(a.bs().KillingMonsterSayacPref, 1);
    // Its zones are off: a shot at the body passes through and changes nothing.
    a.Seconds(1.6);
    const float health = z.Healt;
    a.Shoot("SawoffFireButton");
    a.Seconds(2);
    EXPECT_FLOAT_EQ(z.Healt, health);
    EXPECT_EQ(a.bs().KillingMonsterSayacPref, 1);
    EXPECT_FALSE(z.agent->enabled);
    EXPECT_LT(glm::distance(z.gameObject->transform.position(), where), 0.01f);  // the corpse stays put
}

TEST(Combat, FiringAGunForfeitsOnlyBaseballTheBatDoesNot) {
    Arena a([](Settings& s) { AllWeapons(s, 0); });
    a.Seconds(2);
    ASSERT_TRUE(a.Press("BaseballBateFireButton"));
    a.Seconds(2);
    EXPECT_EQ(a.bs().SadeceSopaControlPref, 0);
    EXPECT_EQ(a.Plays("bat_swing"), 1u);
    ASSERT_TRUE(a.Press("WeaponSwitchButton"));
    a.Shoot("RevolverFireButton");
    EXPECT_EQ(a.Plays("revolver_shot"), 1u);
    EXPECT_EQ(a.bs().SadeceSopaControlPref, 1);
}

TEST(Combat, HeldFireShootsAtItsIntervalAndTheKeysHoldItToo) {
    Arena a(RevolverWith(2, 0));
    a.Seconds(2);
    // F held: two shots one interval apart, then the offer of more bullets.
    a.input().SetKey(Key::F, true);
    a.Frames(2);
    EXPECT_EQ(a.Plays("revolver_shot"), 1u);
    a.Seconds(0.5);
    EXPECT_EQ(a.Plays("revolver_shot"), 1u);
    a.Seconds(0.2);
    EXPECT_EQ(a.Plays("revolver_shot"), 2u);
    a.Seconds(1);
    a.input().SetKey(Key::F, false);
    a.Frames(1);
    EXPECT_EQ(a.Plays("revolver_shot"), 2u);
    EXPECT_FALSE(a.Revolver().atesBool);
    EXPECT_TRUE(a.Shown("MermiReklamButton"));
}

// The mouse's trigger (its left button while it looks) and the gamepad's right shoulder.
TEST(Combat, TheMouseAndTheGamepadFireTooAndSwingTheBat) {
    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "gamepad");
        Arena a(RevolverWith(6, 0));
        a.Seconds(2);
        auto hold = [&](bool down) {
            if (mouse) a.input().SetKey(Key::MouseLeft, down);
            else a.input().SetButton(GamepadButton::RightShoulder, down);
        };
        hold(true);
        a.Seconds(0.7);
        hold(false);
        a.Frames(2);
        EXPECT_EQ(a.Plays("revolver_shot"), 2u);
        ASSERT_TRUE(a.Press("WeaponSwitchButton"));
        ASSERT_TRUE(a.Press("WeaponSwitchButton"));  // back to the bat
        a.Seconds(0.1);
        hold(true);
        a.Frames(2);
        hold(false);
        a.Frames(2);
        EXPECT_EQ(a.Plays("bat_swing"), 1u);
    }
}

TEST(Combat, FoundGoldPartsLookGold) {
    Arena a([](Settings& s) {
        AllWeapons(s, 1);
        s.SetInt("rgbp", 1);
    });
    a.Seconds(3);  // the gold look comes 1.5 s after the revolver first shows
    WeaponSystem& r = a.Revolver();
    EXPECT_EQ(r.GunsRenderer[1]->material, r.GunsMetarial[1]);  // grip
    EXPECT_EQ(r.GunsRenderer[0]->material, r.GunsMetarial[0]);  // ejector
    EXPECT_EQ(r.GunsRenderer[2]->material, r.GunsMetarial[0]);  // trigger
}

}  // namespace nl::test

namespace nl::test {

// A chapter with nothing to fight keeps its hands empty after the weapon record's start
// routine has shown the weapon in hand elsewhere.
TEST(Combat, AnUnarmedChapterShowsNoWeaponAfterItsStart) {
    GameHarness g;
    g.Start("1Home");
    g.Run(3);
    for (const char* o : {"BaseballBateFireButton", "RevolverFireButton", "RevolverReloadButton", "MermiPanel",
                          "BaseballBateFPS", "RevolverFPS", "WeaponSwitchButton"})
        EXPECT_FALSE(g.Shown(o)) << o;
}

}  // namespace nl::test
