// Nav mesh baked from a scene's colliders, path queries and agents.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace nl;

GameObject* Wall(Scene& s, const char* name, glm::vec3 center, glm::vec3 size) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = center;
    o->AddComponent<BoxCollider>()->size = size;
    return o;
}

// Three rooms in a row along x, each 10 m: A [0, 10], B [10, 20], C [20, 30]. A and B share
// a 2 m doorway at z in [4, 6]; C is closed by a wall piece named "DoorC".
struct Rooms {
    HeadlessPlatform platform;
    Engine engine{platform};
    Scene* scene = nullptr;
    explicit Rooms(std::function<void(Scene&)> extra = nullptr) {
        engine.scenes.Register("rooms", [&](Scene& s) {
            Wall(s, "floor", {15, -0.5f, 5}, {30, 1, 10});
            Wall(s, "south", {15, 1.5f, 0.15f}, {30, 3, 0.3f});
            Wall(s, "north", {15, 1.5f, 9.85f}, {30, 3, 0.3f});
            Wall(s, "west", {0.15f, 1.5f, 5}, {0.3f, 3, 10});
            Wall(s, "east", {29.85f, 1.5f, 5}, {0.3f, 3, 10});
            Wall(s, "ab1", {10, 1.5f, 2}, {0.3f, 3, 4});
            Wall(s, "ab2", {10, 1.5f, 8}, {0.3f, 3, 4});
            Wall(s, "bc1", {20, 1.5f, 2}, {0.3f, 3, 4});
            Wall(s, "bc2", {20, 1.5f, 8}, {0.3f, 3, 4});
            Wall(s, "DoorC", {20, 1.5f, 5}, {0.3f, 3, 2});
            s.System<NavSystem>();
            if (extra) extra(s);
        });
        engine.scenes.LoadNow(0);
        scene = engine.scene();
    }
    NavSystem& nav() { return scene->System<NavSystem>(); }
};

// Where the polyline crosses the plane x = wallX, its z.
std::vector<float> CrossingsAt(const std::vector<glm::vec3>& pts, float wallX) {
    std::vector<float> zs;
    for (size_t i = 1; i < pts.size(); ++i) {
        float x0 = pts[i - 1].x, x1 = pts[i].x;
        if ((x0 < wallX) != (x1 < wallX)) {
            float t = (wallX - x0) / (x1 - x0);
            zs.push_back(pts[i - 1].z + t * (pts[i].z - pts[i - 1].z));
        }
    }
    return zs;
}

TEST(NavSystem, PathGoesThroughTheDoorway) {
    Rooms r;
    ASSERT_TRUE(r.nav().built());
    // The straight line runs into the wall; the path must bend through the opening.
    NavPath p = r.nav().FindPath({2, 0, 1.5f}, {14, 0, 1.5f});
    ASSERT_TRUE(p.ok()) << p.error();
    ASSERT_GE(p.corners.size(), 3u);  // it has to bend at the door
    EXPECT_NEAR(p.corners.front().x, 2, 0.3f);
    EXPECT_NEAR(p.corners.back().x, 14, 0.3f);
    EXPECT_NEAR(p.corners.back().z, 1.5f, 0.3f);
    auto zs = CrossingsAt(p.corners, 10);
    ASSERT_EQ(zs.size(), 1u);
    EXPECT_GT(zs[0], 4.0f + 0.35f);  // inside the opening, kept off its jambs
    EXPECT_LT(zs[0], 6.0f - 0.35f);
}

TEST(NavSystem, ClosedRoomIsUnreachableUntilItsDoorOpens) {
    Rooms r;
    NavPath p = r.nav().FindPath({2, 0, 5}, {25, 0, 5});
    EXPECT_EQ(p.status, NavPathStatus::Unreachable);
    EXPECT_FALSE(p.ok());
    EXPECT_STRNE(p.error(), "");
    // What there is leads as near as one can get, on this side of the closed wall.
    ASSERT_FALSE(p.corners.empty());
    EXPECT_LT(p.corners.back().x, 20);

    r.scene->Find("DoorC")->SetActive(false);
    NavPath open = r.nav().FindPath({2, 0, 5}, {25, 0, 5});
    EXPECT_TRUE(open.ok()) << open.error();
    EXPECT_EQ(r.nav().stats().builds, 2);
}

TEST(NavSystem, PointsFarFromTheMeshFailClearly) {
    Rooms r;
    EXPECT_EQ(r.nav().FindPath({200, 0, 200}, {5, 0, 5}).status, NavPathStatus::StartOffMesh);
    EXPECT_EQ(r.nav().FindPath({5, 0, 5}, {5, 0, -50}).status, NavPathStatus::EndOffMesh);
}

TEST(NavSystem, SceneWithoutCollidersHasNoMesh) {
    HeadlessPlatform platform;
    Engine engine{platform};
    engine.scenes.Register("empty", [](Scene& s) { s.System<NavSystem>(); });
    engine.scenes.LoadNow(0);
    NavSystem& nav = engine.scene()->System<NavSystem>();
    EXPECT_FALSE(nav.built());
    NavPath p = nav.FindPath({0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(p.status, NavPathStatus::NoNavMesh);
    EXPECT_TRUE(p.corners.empty());
}

TEST(NavAgent, WalksThroughTheDoorAndStopsAtTheDestination) {
    NavAgent* agent = nullptr;
    Rooms r([&](Scene& s) {
        GameObject* o = s.CreateObject("walker");
        o->transform.localPosition = {2, 0, 1.5f};
        agent = o->AddComponent<NavAgent>();
        agent->speed = 3;
    });
    const glm::vec3 goal(14, 0, 1.5f);
    EXPECT_TRUE(agent->SetDestination(goal));
    Transform& t = agent->gameObject->transform;
    float lastX = t.position().x, topSpeed = 0;
    std::vector<float> crossings;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        r.engine.Frame(1.0 / 60);
        glm::vec3 p = t.position();
        if ((lastX < 10) != (p.x < 10)) crossings.push_back(p.z);
        lastX = p.x;
        topSpeed = std::max(topSpeed, glm::length(agent->velocity()));
    }
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_GT(crossings[0], 4.0f);
    EXPECT_LT(crossings[0], 6.0f);
    EXPECT_LT(glm::distance(glm::vec2(t.position().x, t.position().z), glm::vec2(goal.x, goal.z)), 0.1f);
    EXPECT_NEAR(topSpeed, 3.0f, 0.05f);
    EXPECT_LT(glm::length(agent->velocity()), 1e-3f);
    EXPECT_LT(agent->remainingDistance(), 0.1f);
    // Facing the way it walked the last leg.
    const auto& c = agent->corners();
    ASSERT_GE(c.size(), 3u);
    glm::vec3 leg = c.back() - c[c.size() - 2];
    leg.y = 0;
    EXPECT_GT(glm::dot(t.forward(), glm::normalize(leg)), 0.95f);
}

TEST(NavAgent, SwitchedOffOrStoppedItStaysPut) {
    NavAgent* agent = nullptr;
    Rooms r([&](Scene& s) {
        GameObject* o = s.CreateObject("walker");
        o->transform.localPosition = {2, 0, 5};
        agent = o->AddComponent<NavAgent>();
    });
    agent->SetDestination({8, 0, 5});
    for (bool off : {true, false}) {
        SCOPED_TRACE(off ? "disabled" : "stopped");
        agent->enabled = !off;
        agent->isStopped = !off;
        glm::vec3 before = agent->gameObject->transform.position();
        for (int i = 0; i < 30; ++i) r.engine.Frame(1.0 / 60);
        EXPECT_LT(glm::distance(before, agent->gameObject->transform.position()), 1e-4f);
        EXPECT_EQ(glm::length(agent->velocity()), 0.0f);
        EXPECT_TRUE(agent->hasPath());
    }
    agent->enabled = true;
    agent->isStopped = false;
    for (int i = 0; i < 30; ++i) r.engine.Frame(1.0 / 60);
    EXPECT_GT(agent->gameObject->transform.position().x, 2.5f);
}

// Told two places in one frame, every frame (a creature's patrol point, then the player it
// has seen), it walks to the last one.
TEST(NavAgent, TheLastDestinationOfAFrameWins) {
    NavAgent* agent = nullptr;
    Rooms r([&](Scene& s) {
        GameObject* o = s.CreateObject("walker");
        o->transform.localPosition = {5, 0, 5};
        agent = o->AddComponent<NavAgent>();
        agent->speed = 2;
    });
    for (int frame = 0; frame < 60; ++frame) {
        agent->SetDestination({2, 0, 5});
        agent->SetDestination({8, 0, 5});
        r.engine.Frame(1.0 / 60);
    }
    EXPECT_GT(agent->gameObject->transform.position().x, 6.2f);
}

}  // namespace

// A house door of 1.1 m between two rooms, shifted by fractions of a cell: the player's
// body (radius 0.4) fits through it, so the nav mesh must keep it open wherever it falls.
TEST(NavSystem, ANarrowHouseDoorStaysOpenWhereverItLies) {
    for (float shift : {0.0f, 0.03f, 0.05f, 0.07f, 0.11f, 0.13f, 0.17f}) {
        SCOPED_TRACE(shift);
        HeadlessPlatform platform;
        Engine engine{platform};
        engine.scenes.Register("door", [&](Scene& s) {
            Wall(s, "floor", {5, -0.5f, 5}, {10, 1, 10});
            const float z0 = 4.45f + shift, z1 = z0 + 1.1f;  // the opening
            Wall(s, "wallLow", {5, 1.5f, z0 / 2}, {0.24f, 3, z0});
            Wall(s, "wallHigh", {5, 1.5f, (z1 + 10) / 2}, {0.24f, 3, 10 - z1});
            s.System<NavSystem>();
        });
        engine.scenes.LoadNow(0);
        NavPath p = engine.scene()->System<NavSystem>().FindPath({2, 0, 5}, {8, 0, 5});
        EXPECT_TRUE(p.ok()) << p.error();
    }
}

TEST(NavSystem, DetailSamplingOffStillBakesAndFindsThePath) {
    for (float detail : {0.0f, 0.5f}) {
        SCOPED_TRACE(detail);
        Rooms r([detail](Scene& s) { s.System<NavSystem>().settings.detailSampleDistance = detail; });
        ASSERT_TRUE(r.nav().built());
        NavPath p = r.nav().FindPath({2, 0, 5}, {18, 0, 5});
        ASSERT_TRUE(p.ok()) << p.error();
        EXPECT_NEAR(p.corners.back().x, 18.0f, 0.1f);
        EXPECT_NEAR(p.corners.back().y, 0.0f, 0.15f);  // on the floor's top
    }
}
