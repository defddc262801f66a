// A creature the story lets out takes its health from the difficulty a second after it
// comes: the basement's cell 203 opened from the cell computer, its creature shot as soon
// as it shows. What it took in that second is not given back, and one killed in it stays dead.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "game/combat/Zombie.h"
#include "game/meta/Basarimlar.h"
#include "tests/GameHarness.h"

namespace nl::test {

namespace {

// At the cell computer, types 2 0 3 and green, steps to the cell and aims into it; returns the creature
// once it is out, with the time since green in `waited`.
Zombie* OpenCell203(GameHarness& g, double* waited) {
    g.Start("5Basement");
    g.Run(8.5);
    EXPECT_TRUE(g.Press("ClicktoContineButton"));
    EXPECT_TRUE(g.driver().WalkTo({-875.9f, -0.636f, -17.5f}).empty());
    for (const char* key : {"Computer/Key2", "Computer/Key0", "Computer/Key3", "Computer/KeyGreen"}) {
        EXPECT_TRUE(g.driver().Aim(key).empty()) << key;
        g.Run(0.1);
        EXPECT_TRUE(g.Press("PasswordButtonHand"));
    }
    const double green = g.engine().time.time;
    // From the corridor in front of the cell (the computer room's wall hides it from the
    // keypad), the sights on where it will stand, its chest, while its cell opens.
    GameObject* player = g.Find("Player");
    auto* mover = player ? player->GetComponent<CharacterMover>() : nullptr;
    EXPECT_NE(mover, nullptr);
    if (mover) player->transform.localPosition = glm::vec3(-866.0f, -0.636f + mover->height * 0.5f, -8.0f);
    g.Frames(2);
    if (GameObject* cell = g.Find("Cell203Creature"); cell && g.Find("PlayerCamera")) {
        glm::vec3 d = cell->transform.position() + glm::vec3(0, 1.2f, 0) - g.Find("PlayerCamera")->transform.position();
        EXPECT_TRUE(g.Look(glm::degrees(std::atan2(d.x, d.z)), glm::degrees(std::atan2(d.y, glm::length(glm::vec2(d.x, d.z))))));
    }
    Zombie* z = nullptr;
    while (g.engine().time.time - green < 4.0 && !z) {
        g.Frames(1);
        if (g.Shown("Cell203Creature")) z = g.Get<Zombie>("Cell203Creature");
    }
    *waited = g.engine().time.time - green;
    return z;
}

}  // namespace

TEST(CreatureFirstSecond, ShotsBeforeTheDifficultysHealthCountAndAKillStands) {
    struct Case {
        const char* what;
        const char* difficulty;
        int damage, shots;
        float healthAfter;  // a second and more after it came; 0 for dead
    };
    const Case cases[] = {
        {"normal, not shot", "nz", 30, 0, 125.0f},
        {"normal, one shot of 30", "nz", 30, 1, 95.0f},
        {"hard, one shot of 60", "hz", 60, 1, 90.0f},
        {"easy, one shot of 30", "ez", 30, 1, 70.0f},
        {"normal, killed by two shots of 90", "nz", 90, 2, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness g;
        g.settings().SetInt(c.difficulty, 1);
        g.settings().SetInt("rvp", 1);
        g.settings().SetInt("wn", 1);
        g.settings().SetInt("rb", 6);
        g.settings().SetInt("rm", 30);
        g.settings().SetInt("rdp", c.damage);
        double waited = 0.0;
        Zombie* z = OpenCell203(g, &waited);
        ASSERT_NE(z, nullptr) << "cell 203's creature did not come";
        EXPECT_GT(waited, 1.5) << "it came before the cell opened";
        EXPECT_FLOAT_EQ(z->Healt, 100.0f) << "the health it is built with";
        Basarimlar* bs = g.Get<Basarimlar>("Basarimlar");
        ASSERT_NE(bs, nullptr);
        const int killsBefore = bs->KillingMonsterSayacPref;

        const double came = g.engine().time.time;
        auto since = [&] { return g.engine().time.time - came; };
        for (int shot = 1; shot <= c.shots; ++shot) {
            // The stagger holds it where the first shot found it.
            if (shot == 1) ASSERT_TRUE(g.driver().Aim("Cell203Creature").empty());
            const float before = z->Healt;
            // One press of the attack button, as a finger does.
            ASSERT_TRUE(g.driver().Hold("RevolverFireButton").empty()) << "shot " << shot;
            g.Frames(1);
            ASSERT_TRUE(g.driver().Release("RevolverFireButton").empty()) << "shot " << shot;
            g.Frames(1);
            EXPECT_FLOAT_EQ(z->Healt, before - float(c.damage)) << "shot " << shot << " missed";
            if (shot < c.shots) g.Run(0.7);  // the revolver's interval
        }
        ASSERT_LT(since(), 0.95) << "the shots came too late to fall in its first second";

        g.Run(1.3 - since());
        if (c.healthAfter > 0.0f) {
            EXPECT_FALSE(z->dead());
            EXPECT_FLOAT_EQ(z->Healt, c.healthAfter);
            EXPECT_EQ(bs->KillingMonsterSayacPref, killsBefore);
        } else {
            EXPECT_TRUE(z->dead());
            EXPECT_LE(z->Healt, 0.0f) << "the second's health brought it back";
            EXPECT_FALSE(z->enabled) << "a dead creature's behaviour is off";
            EXPECT_EQ(bs->KillingMonsterSayacPref, killsBefore + 1) << "counted once";
            g.Run(5.0);  // the body goes FalseTime after death
            EXPECT_FALSE(g.Shown("Cell203Creature"));
        }
    }
}

}  // namespace nl::test
