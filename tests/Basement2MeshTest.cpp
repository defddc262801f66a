// The geometry groups of the second basement and Block B through the real scenes: each
// zone's tag switches its groups (also once the second basement's behaviour has stopped
// its own frame step), the groups no tag names stay, and no two zones that undo each other
// lie within the reach of the hands. Block B's stalls' bulb follows its two zones.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsCollider.h"
#include "game/streaming/Basement2Mesh.h"
#include "game/streaming/SchoolBBlockMeshControl.h"
#include "game/streaming/SchoolMeshControl.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

// Into `scene` with one stored value set, past the loading screen.
struct Arrived {
    test::GameHarness g;

    Arrived(const char* scene, const char* key, int value) {
        g.settings().SetInt(key, value);
        g.Start(scene);
        g.Run(8.5);
        EXPECT_TRUE(g.Press("ClicktoContineButton"));
        g.Run(1.5);
    }
};

// Back from the first basement: no wake-up cut scene holds him.
struct SecondBasement : Arrived {
    SecondBasement() : Arrived("6Basement2", "b2p", 1) {}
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

// Stands in every zone of every row's tag in turn (the others of the tag hidden for the
// moment), each time from the opposite state, and checks the groups it switches.
void EachZoneSwitchesItsGroups(test::GameHarness& g, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        std::vector<GameObject*> zones;
        for (GameObject* o : g.scene().Objects())
            if (o->tag == r.tag && o->GetComponent<PhysicsCollider>()) zones.push_back(o);
        ASSERT_FALSE(zones.empty()) << r.tag;
        for (GameObject* zone : zones) {
            for (const char* n : r.on) g.Find(n)->SetActive(false);
            for (const char* n : r.off) g.Find(n)->SetActive(true);
            for (GameObject* z : zones) z->SetActive(z == zone);
            ASSERT_TRUE(g.Stand(r.tag)) << zone->name;
            for (const char* n : r.on) EXPECT_TRUE(g.Shown(n)) << zone->name << ": " << n;
            for (const char* n : r.off) EXPECT_FALSE(g.Shown(n)) << zone->name << ": " << n;
            for (GameObject* z : zones) z->SetActive(true);
        }
    }
}

// Two zones of which one shows a group the other hides must not both be felt at once: the
// reach of the hands (1.7 m from behind the body to ahead of it) would flip the group back
// and forth every step. Returns how many such pairs there are.
size_t UndoingZonesLieApart(test::GameHarness& g, const std::vector<Row>& rows) {
    struct Zone {
        std::string name;
        const Row* row;
        Aabb box;
    };
    std::vector<Zone> zones;
    for (const Row& r : rows)
        for (GameObject* o : g.scene().Objects())
            if (o->tag == r.tag)
                if (auto* c = o->GetComponent<PhysicsCollider>()) zones.push_back({o->name, &r, c->ComputeShape().Bounds()});
    auto names = [](const std::vector<const char*>& list, const char* n) {
        for (const char* l : list)
            if (std::string(l) == n) return true;
        return false;
    };
    auto undo = [&](const Row& a, const Row& b) {
        for (const char* n : a.on)
            if (names(b.off, n)) return true;
        for (const char* n : a.off)
            if (names(b.on, n)) return true;
        return false;
    };
    size_t pairs = 0;
    for (size_t i = 0; i < zones.size(); ++i)
        for (size_t j = i + 1; j < zones.size(); ++j) {
            if (!undo(*zones[i].row, *zones[j].row)) continue;
            ++pairs;
            EXPECT_FALSE(zones[i].box.Expanded(1.7f).Overlaps(zones[j].box)) << zones[i].name << " and " << zones[j].name;
        }
    return pairs;
}

TEST(SecondBasementMeshes, EachZoneSwitchesItsGroupsAndTheUnnamedOnesStay) {
    SecondBasement b;
    ASSERT_NE(b.meshes(), nullptr);
    EXPECT_FALSE(b.meshes()->enabled) << "its frame step stops a second in";
    for (const char* name : {"Mesh8", "Mesh10"}) ASSERT_TRUE(b.g.Shown(name)) << name;
    EachZoneSwitchesItsGroups(b.g, {std::begin(kRows), std::end(kRows)});
    for (const char* name : {"Mesh8", "Mesh10"}) EXPECT_TRUE(b.g.Shown(name)) << name << " is in no row";
}

TEST(SecondBasementMeshes, ZonesThatUndoEachOtherLieBeyondTheReach) {
    SecondBasement b;
    EXPECT_GT(UndoingZonesLieApart(b.g, {std::begin(kRows), std::end(kRows)}), 20u)
        << "the zones that undo each other were all checked";
}

// Block B after the footage: the dressing room's furniture and lamp, the toilets' fixtures
// and lamp, the corridor's court door and bench.
const Row kBBlockRows[] = {
    {"mesh1", {}, {"Mesh0"}},          {"mesh2", {"Mesh0"}, {}},
    {"mesh3", {}, {"Mesh1"}},          {"mesh4", {"Mesh1"}, {}},
    {"mesh5", {"Mesh2", "Mesh3"}, {}}, {"mesh6", {}, {"Mesh2", "Mesh3"}},
    {"mesh7", {"Mesh4"}, {}},          {"mesh8", {}, {"Mesh4"}},
    {"mesh9", {"Mesh5"}, {}},          {"mesh10", {}, {"Mesh5"}},
};

struct BlockB : Arrived {
    BlockB() : Arrived("4SchoolBblock", "cam", 3) {}
};

TEST(BBlockMeshes, EachZoneSwitchesItsGroupsAndNoTwoThatUndoEachOtherAreFeltAtOnce) {
    BlockB b;
    ASSERT_NE(b.g.Get<SchoolBBlockMeshControl>("ActionCol"), nullptr);
    const std::vector<Row> rows(std::begin(kBBlockRows), std::end(kBBlockRows));
    // The rooms' groups are all there at the start, as the nav mesh was baked.
    for (const char* n : {"Mesh0", "Mesh1", "Mesh2", "Mesh3", "Mesh4", "Mesh5"}) EXPECT_TRUE(b.g.Shown(n)) << n;
    EachZoneSwitchesItsGroups(b.g, rows);
    EXPECT_GE(UndoingZonesLieApart(b.g, rows), 9u) << "each room's zones against the corridor's and the other room's";
}

// Walking, not standing: into the toilets the dressing room's lamp and furniture go and the
// toilets' stay; by the stalls their bulb comes on, and it goes out once he leaves them.
TEST(BBlockMeshes, WalkingThroughTheRoomsSwitchesTheirGroupsAndTheStallsBulb) {
    BlockB b;
    ASSERT_TRUE(b.g.Walk("Door9"));
    EXPECT_TRUE(b.g.Shown("Mesh0")) << "from the corridor the dressing room's door shows it";
    ASSERT_TRUE(b.g.Press("ToiletDoorHand"));
    b.g.Run(1);
    EXPECT_FALSE(b.g.Shown("StallLight"));
    ASSERT_TRUE(b.g.Walk("Door11"));
    EXPECT_FALSE(b.g.Shown("Mesh0"));
    EXPECT_FALSE(b.g.Shown("Mesh4"));
    EXPECT_TRUE(b.g.Shown("Mesh1"));
    EXPECT_TRUE(b.g.Shown("Mesh5"));
    EXPECT_TRUE(b.g.Shown("StallLight"));
    ASSERT_TRUE(b.g.driver().WalkTo({17.5f, 1.158f, 37.8f}).empty());
    EXPECT_FALSE(b.g.Shown("StallLight")) << "out of the stalls' zone the bulb is out";
    EXPECT_FALSE(b.g.Shown("Mesh0")) << "no zone by the door brings the dressing room back";
}

// The yard's halves of light: the stored story picks the half he arrives in within the
// first hundredths of a second (or leaves both lit), then only the zones turn them.
TEST(YardLight, TheStoryPicksTheHalfHeArrivesInAndTheZonesTurnThem) {
    struct Case {
        int backDoor, camera;
        bool north, south;
    } cases[] = {{0, 0, true, false}, {0, 1, true, false}, {1, 2, false, true},
                 {1, 3, false, true}, {1, 0, true, true},  {0, 2, true, true}};
    for (const Case& c : cases) {
        test::GameHarness g;
        g.settings().SetInt("byd", c.backDoor);
        g.settings().SetInt("cam", c.camera);
        g.Start("2SchoolExitor");
        g.Run(0.2);
        const std::string which = "back door " + std::to_string(c.backDoor) + ", camera " + std::to_string(c.camera);
        for (const char* n : {"YardLampN", "YardLampNE"}) EXPECT_EQ(g.Shown(n), c.north) << which << ": " << n;
        for (const char* n : {"YardLampS", "YardLampW"}) EXPECT_EQ(g.Shown(n), c.south) << which << ": " << n;
        auto* halves = g.Get<SchoolMeshControl>("ActionCol");
        ASSERT_NE(halves, nullptr);
        EXPECT_FALSE(halves->enabled) << which << ": its start step is over";
    }
    Arrived yard("2SchoolExitor", "cam", 0);
    yard.g.Run(1);  // the opening walk is past
    const std::vector<Row> rows = {{"mesh2", {"YardLampS", "YardLampW"}, {"YardLampN", "YardLampNE"}},
                                   {"mesh1", {"YardLampN", "YardLampNE"}, {"YardLampS", "YardLampW"}}};
    EachZoneSwitchesItsGroups(yard.g, rows);
    EXPECT_GE(UndoingZonesLieApart(yard.g, rows), 2u) << "both north zones against the south's";
}

}  // namespace
}  // namespace nl
