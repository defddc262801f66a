// Block B's creatures on the father's later visits: each walks its round between its two
// patrol points while the player is out of its sight, and comes for him once he is within it.
#include <algorithm>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/combat/Zombie.h"
#include "tests/GameHarness.h"

namespace nl::test {

namespace {

// The creature itself, not the level's spot of the same name.
Zombie* CreatureNamed(GameHarness& g, const std::string& name) {
    for (GameObject* o : g.scene().FindAll(name))
        if (auto* z = o->GetComponent<Zombie>()) return z;
    return nullptr;
}

float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

// Block B with the basement open: the switch shows its three creatures at the start.
void StartWithCreatures(GameHarness& g) {
    g.settings().SetInt("bd", 1);
    g.settings().SetInt("cam", 3);
    g.Start("4SchoolBblock");
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    g.Run(0.5);
}

}  // namespace

TEST(BBlockCreatures, EachWalksItsRoundUnseenAndChasesThePlayerOnceHeIsInSight) {
    GameHarness g;
    StartWithCreatures(g);
    for (const char* name : {"Creature0", "Creature1", "Creature2"}) {
        const Zombie* z = CreatureNamed(g, name);
        ASSERT_NE(z, nullptr) << name;
        EXPECT_TRUE(z->gameObject->activeInHierarchy()) << name;
        ASSERT_NE(z->hedef1, nullptr) << name << " has no first patrol point";
        ASSERT_NE(z->hedef2, nullptr) << name << " has no second patrol point";
        EXPECT_GT(Flat(z->hedef1->position(), z->hedef2->position()), 2.0f) << name << ": a round worth walking";
    }

    // Where the player comes in, none of them sees him: each walks to its first point, turns
    // as it touches it (its reaching hands first), walks to the second and back to the first.
    Zombie* creatures[3] = {CreatureNamed(g, "Creature0"), CreatureNamed(g, "Creature1"), CreatureNamed(g, "Creature2")};
    glm::vec3 start[3];
    int reached[3] = {0, 0, 0};  // points reached in turn: the first, the second, the first
    float farthest[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) start[i] = creatures[i]->gameObject->transform.position();
    for (int frame = 0; frame < 60 * 30; ++frame) {
        g.Frames(1);
        for (int i = 0; i < 3; ++i) {
            Zombie* z = creatures[i];
            ASSERT_GT(z->mesafe, z->gorusmesafesi) << "creature " << i << " saw the player; its round can't be seen";
            const glm::vec3 at = z->gameObject->transform.position();
            farthest[i] = std::max(farthest[i], Flat(at, start[i]));
            Transform* next = reached[i] % 2 == 0 ? z->hedef1 : z->hedef2;
            if (reached[i] < 3 && Flat(at, next->position()) < 1.2f) ++reached[i];
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reached[i], 3) << "creature " << i << " moved at most " << farthest[i] << " m from where it stood";
        EXPECT_TRUE(creatures[i]->hedef1Bool || creatures[i]->hedef2Bool) << "creature " << i << " left its round";
    }

    // In the toilets' doorway the corridor's creature and the toilets' one see him: their
    // rounds are over and they leave them to run at him.
    ASSERT_TRUE(g.Walk("Door9"));
    g.Frames(2);
    for (int i : {1, 2}) {
        ASSERT_LT(creatures[i]->mesafe, creatures[i]->gorusmesafesi) << "creature " << i;
        EXPECT_FALSE(creatures[i]->hedef1Bool || creatures[i]->hedef2Bool) << "creature " << i;
    }
    g.Run(6.0);  // the corridor's one runs some 10 m
    for (int i : {1, 2}) {
        Zombie* z = creatures[i];
        EXPECT_LT(z->mesafe, z->Durma + 1.0f) << "creature " << i << " did not reach him";
        const glm::vec3 at = z->gameObject->transform.position();
        EXPECT_GT(std::min(Flat(at, z->hedef1->position()), Flat(at, z->hedef2->position())), 2.5f)
            << "creature " << i << " kept to its round";
    }
}

}  // namespace nl::test
