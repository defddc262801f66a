// The yard's nav mesh, baked coarser than the default: every way Carl and the creatures
// walk stays open (the gate, the lane west of Block B, the basement stairs, the south yard).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/nav/NavSystem.h"
#include "tests/GameHarness.h"

namespace {

using namespace nl;

TEST(ExitorNav, EveryWayOfTheYardIsOpen) {
    test::GameHarness game;
    game.settings().SetInt("cam", 3);
    game.Start("2SchoolExitor");
    NavSystem& nav = game.scene().System<NavSystem>();
    ASSERT_TRUE(nav.built());
    auto spot = [&](const char* name) {
        GameObject* o = game.Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->transform.position() : glm::vec3(0.0f);
    };
    const glm::vec3 lane{-1.0f, 1.251f, 40.0f};  // between Block B and the west fence
    struct Way {
        const char* what;
        glm::vec3 from, to;
    } ways[] = {
        {"Carl: the gate to the front door", spot("CarlStart"), spot("CarlGoal")},
        {"the street through the gate to the save point", spot("PlayerStart"), spot("SaveSpot")},
        {"the back door round the east side down to the basement door", spot("BackDoorArrival"),
         spot("BasementDoorArrival")},
        {"the back door through the west lane to the north yard", spot("BackDoorArrival"), {20, 1.251f, 66}},
        {"the west lane", {5, 1.251f, 24}, lane},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        NavPath p = nav.FindPath(w.from, w.to);
        ASSERT_TRUE(p.ok()) << p.error();
        EXPECT_LT(glm::distance(p.corners.back(), w.to), 0.3f);
    }
    // The west lane's way north goes along the lane, not round the east side.
    NavPath west = nav.FindPath({-1, 1.251f, 26}, {-1, 1.251f, 56});
    ASSERT_TRUE(west.ok()) << west.error();
    for (const glm::vec3& c : west.corners) EXPECT_LT(c.x, 0.0f);
    // Every creature of the yard stands on the mesh and reaches the back door.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        GameObject* c = game.Find("ExitorZombie" + std::to_string(i));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(nav.FindPath(c->transform.position(), spot("BackDoorArrival")).ok());
    }
}

}  // namespace
