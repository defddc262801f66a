// Block A's doors, walked to and opened as a player does: each door's leaf swings to the
// far side of its doorway from where the player stands, never into him, and a locker's out
// into the room (not into its own body or the wall); of a row of lockers whose zones the
// reach spans two at a time, the one he looks at opens. And the geometry zones that hide the
// rooms' furniture leave the nav mesh as it was baked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

struct DoorCase {
    const char* zone;
    const char* button;
    const char* door;  // the hinge group; its first child is the leaf
    int presses;       // a locked door: the key turns at the first press, it opens at the second
    std::vector<std::pair<const char*, int>> keys;
    bool toilets = false;  // behind the toilets' door, opened first
    const char* aim = nullptr;  // what he turns to face before pressing (a locker of the row)
    bool outward = false;       // a locker: the leaf comes out to his side
};

// Which side of the closed leaf's line (from the hinge along `leaf`) the point lies on.
float Side(const glm::vec3& hinge, const glm::vec3& leaf, const glm::vec3& p) {
    const glm::vec3 d = leaf - hinge, v = p - hinge;
    return d.z * v.x - d.x * v.z;
}

TEST(AblockDoors, EveryDoorSwingsAwayFromThePlayer) {
    const std::vector<std::pair<const char*, int>> inside = {{"jk", 1}, {"jd", 1}};
    const DoorCase kDoors[] = {
        {"Door2", "ToiletDoorHand", "ToiletDoor", 1, {}},
        {"Door11", "ToiletCabinDoorHand", "ToiletCabinDoors1", 1, {}, true},
        {"Door12", "ToiletCabinDoorHand", "ToiletCabinDoors2", 1, {}, true},
        {"Door1", "JanitorDoorHand", "JanitorDoor", 2, {{"jk", 1}}},
        {"Door3", "ClassDoorHand", "ClassDoor", 2, {{"ck", 1}}},
        // The reach spans two lockers of the row: the one he faces opens.
        {"Door4", "LokerDoorHand", "LockerDoor1/Leaf", 1, inside, false, "LockerDoor1/Body", true},
        {"Door6", "LokerDoorHand", "LockerDoor3/Leaf", 1, inside, false, "LockerDoor3/Body", true},
        {"Door8", "LokerDoorHand", "LockerDoor5/Leaf", 1, inside, false, "LockerDoor5/Body", true},
    };
    for (const DoorCase& c : kDoors) {
        SCOPED_TRACE(c.door);
        test::GameHarness g;
        g.settings().SetInt("h", 0);
        g.settings().SetInt("abep", 1);
        for (auto [k, v] : c.keys) g.settings().SetInt(k, v);
        g.Start("3SchoolAblock");
        g.Run(8.2);
        ASSERT_TRUE(g.Press("ClicktoContineButton"));
        GameObject* door = g.Find(c.door);
        GameObject* player = g.Find("Player");
        ASSERT_TRUE(door && player && !door->transform.children().empty());
        const Transform* leaf = door->transform.children().front();
        const glm::vec3 hinge = door->transform.position(), closed = leaf->position();
        if (c.toilets) {
            ASSERT_TRUE(g.Walk("Door2"));
            ASSERT_TRUE(g.Press("ToiletDoorHand"));
            g.Run(1.5);
        }
        ASSERT_TRUE(g.Walk(c.zone));
        if (c.aim) {
            ASSERT_EQ(g.driver().Aim(c.aim), "");
            g.Frames(2);
        }
        const glm::vec3 body = player->transform.position();
        for (int i = 0; i < c.presses; ++i) {
            ASSERT_TRUE(g.Press(c.button));
            g.Run(2.5);
        }
        const glm::vec3 open = leaf->position();
        EXPECT_GT(glm::distance(open, closed), 0.3f) << "the leaf moved";
        const float sides = Side(hinge, closed, body) * Side(hinge, closed, open);
        if (c.outward) {
            EXPECT_GT(sides, 0.0f) << "the locker's leaf swings out to the room";
            const glm::vec3 locker = g.Find(c.aim)->transform.position();
            auto flat = [](glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); };
            EXPECT_LT(flat(open, body), flat(locker, body)) << "the open leaf stands before the locker, not behind it";
        } else
            EXPECT_LT(sides, 0.0f) << "the player stands on the side the leaf swings to";
    }
}

// The geometry zones hide and show the rooms' furniture as he walks; the nav mesh, baked
// with all of it in place, is kept: a rebuild would cost tens of milliseconds at every
// zone, while Carl or a creature asks for paths.
TEST(AblockStreaming, WalkingThroughTheGeometryZonesKeepsTheNavMesh) {
    test::GameHarness g;
    g.settings().SetInt("h", 0);
    g.settings().SetInt("bbep", 1);
    g.Start("3SchoolAblock");
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    NavSystem& nav = g.scene().System<NavSystem>();
    ASSERT_TRUE(nav.built());
    const long builds = nav.stats().builds;
    GameObject* storage = g.Find("mesh0");
    GameObject* janitors = g.Find("mesh5");
    ASSERT_TRUE(storage && janitors);
    // East past class 3's zone, which sends the storage room's furniture away; back west
    // past the zones that bring it back and send the janitor's furniture away.
    ASSERT_EQ(g.driver().WalkTo({51.0f, 1.158f, 42.0f}), "");
    EXPECT_FALSE(storage->activeSelf());
    ASSERT_EQ(g.driver().WalkTo({24.0f, 1.158f, 42.0f}), "");
    EXPECT_TRUE(storage->activeSelf());
    EXPECT_FALSE(janitors->activeSelf());
    EXPECT_EQ(nav.stats().builds, builds);
}

}  // namespace
}  // namespace nl
