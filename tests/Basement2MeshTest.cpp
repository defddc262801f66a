// The second basement's geometry groups through the real scene: each zone's tag switches
// its groups (also once the behaviour has stopped its own frame step), the groups no tag
// names stay, and no two zones that undo each other lie within the reach of the hands.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsCollider.h"
#include "game/streaming/Basement2Mesh.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

struct SecondBasement {
    test::GameHarness g;

    SecondBasement() {
        // Back from the first basement: no wake-up cut scene holds him.
        g.settings().SetInt("b2p", 1);
        g.Start("6Basement2");
        g.Run(8.5);
        EXPECT_TRUE(g.Press("ClicktoContineButton"));
        g.Run(1.5);
    }
    Basement2Mesh* meshes() { return g.Get<Basement2Mesh>("ActionCol"); }
};

struct Row {
    const char* tag;
    std::vector<const char*> on, off;
};
// Which groups each zone switches.
const Row kRows[] = {
    {"mesh1", {"Mesh0", "Mesh1", "Mesh00", "Mesh1and1"}, {}},
    {"mesh2", {}, {"Mesh0", "Mesh1"}},
    {"mesh3", {}, {"Mesh0", "Mesh00", "Mesh1and1"}},
    {"mesh4", {"Mesh2", "Mesh3"}, {}},
    {"mesh5", {}, {"Mesh2", "Mesh3"}},
    {"mesh6", {"Mesh0", "Mesh4"}, {}},
    {"mesh7", {}, {"Mesh0", "Mesh4"}},
    {"mesh8", {"Mesh5", "Mesh6"}, {"Mesh2", "Mesh3", "Mesh00", "Mesh1and1"}},
    {"mesh9", {"Mesh1", "Mesh2", "Mesh3", "Mesh00", "Mesh1and1"}, {"Mesh5", "Mesh6"}},
    {"mesh10", {"Mesh7"}, {}},
    {"mesh11", {}, {"Mesh7"}},
    {"mesh12", {"Mesh9"}, {"Mesh4"}},
    {"mesh13", {"Mesh4"}, {"Mesh9"}},
    {"mesh14", {}, {"Mesh9"}},
    {"mesh15", {"Mesh9"}, {}},
};

TEST(SecondBasementMeshes, EachZoneSwitchesItsGroupsAndTheUnnamedOnesStay) {
    SecondBasement b;
    ASSERT_NE(b.meshes(), nullptr);
    EXPECT_FALSE(b.meshes()->enabled) << "its frame step stops a second in";
    for (const char* name : {"Mesh8", "Mesh10"}) ASSERT_TRUE(b.g.Shown(name)) << name;
    for (const Row& r : kRows) {
        // Every zone of the tag, from the opposite state.
        std::vector<GameObject*> zones;
        for (GameObject* o : b.g.scene().Objects())
            if (o->tag == r.tag && o->GetComponent<PhysicsCollider>()) zones.push_back(o);
        ASSERT_FALSE(zones.empty()) << r.tag;
        for (GameObject* zone : zones) {
            for (const char* n : r.on) b.g.Find(n)->SetActive(false);
            for (const char* n : r.off) b.g.Find(n)->SetActive(true);
            // Stand in this zone: hide the others of the tag for the moment.
            for (GameObject* z : zones) z->SetActive(z == zone);
            ASSERT_TRUE(b.g.Stand(r.tag)) << zone->name;
            for (const char* n : r.on) EXPECT_TRUE(b.g.Shown(n)) << zone->name << ": " << n;
            for (const char* n : r.off) EXPECT_FALSE(b.g.Shown(n)) << zone->name << ": " << n;
            for (GameObject* z : zones) z->SetActive(true);
        }
    }
    for (const char* name : {"Mesh8", "Mesh10"}) EXPECT_TRUE(b.g.Shown(name)) << name << " is in no row";
}

// Two zones of which one shows a group the other hides must not both be felt at once: the
// reach of the hands (1.7 m from behind the body to ahead of it) would flip the group back
// and forth every step.
TEST(SecondBasementMeshes, ZonesThatUndoEachOtherLieBeyondTheReach) {
    SecondBasement b;
    struct Zone {
        std::string name;
        const Row* row;
        Aabb box;
    };
    std::vector<Zone> zones;
    for (const Row& r : kRows)
        for (GameObject* o : b.g.scene().Objects())
            if (o->tag == r.tag)
                if (auto* c = o->GetComponent<PhysicsCollider>()) zones.push_back({o->name, &r, c->ComputeShape().Bounds()});
    auto names = [](const std::vector<const char*>& list, const char* g) {
        for (const char* n : list)
            if (std::string(n) == g) return true;
        return false;
    };
    auto undo = [&](const Row& a, const Row& b) {
        for (const char* g : a.on)
            if (names(b.off, g)) return true;
        for (const char* g : a.off)
            if (names(b.on, g)) return true;
        return false;
    };
    size_t pairs = 0;
    for (size_t i = 0; i < zones.size(); ++i)
        for (size_t j = i + 1; j < zones.size(); ++j) {
            if (!undo(*zones[i].row, *zones[j].row)) continue;
            ++pairs;
            EXPECT_FALSE(zones[i].box.Expanded(1.7f).Overlaps(zones[j].box)) << zones[i].name << " and " << zones[j].name;
        }
    EXPECT_GT(pairs, 20u) << "the zones that undo each other were all checked";
}

}  // namespace
}  // namespace nl
