// A tiny level built into a scene: its objects, colliders, zones and the nav mesh between
// its rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Collider.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/chapters/LevelBuilder.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// Two rooms side by side with a doorway and a door that swings, a table, a ball, a zone.
const char* kTinyLevel =
    "room A 0 0 4 4 h=2.5\n"
    "room B 4 0 8 4 h=2.5 ceil=none\n"
    "gap 4 2 w=1.2 h=2.1\n"
    "group Door 4 0 1.4 yaw=-90\n"
    "  box Leaf 0.6 0 0 1.2 2.1 0.05 nav=no\n"
    "end\n"
    "box Table 2 0 3 1.2 0.75 0.8 yaw=90 color=#5c3a22\n"
    "sphere Ball 6 0 1 0.4 solid=no\n"
    "zone Door1 4 0 2 1.5 2 2\n"
    "zone Nesne1 6 0 3 1 2 1 active=no\n"
    "spot Start 1 0 1 yaw=90\n"
    "box Chest 3 0 1 0.6 0.5 0.4 color=#5c3a22\n"
    "lamp Bulb 2 2.4 2 cone=60 power=1.5 color=#ff8000 flicker=0.5\n"
    "camera Cam 1 1.6 1 fov=50 on=yes\n";

struct Toucher : Behaviour {
    std::string lastTag;
    int stays = 0;
    void OnTriggerStay(Collider& other) override {
        lastTag = other.tag();
        ++stays;
    }
};

TEST(LevelBuilder, ATinyLevelMakesItsObjectsCollidersZonesAndNavMesh) {
    test::TestEngine t;
    LevelBuilder::Built built;
    Toucher* toucher = nullptr;
    t.Load("tiny", [&](Scene& s) {
        LevelData l;
        std::string error;
        ASSERT_TRUE(ParseLevel(kTinyLevel, "tiny.txt", &l, &error)) << error;
        built = LevelBuilder::Build(s, std::move(l));
        GameObject* body = s.CreateObject("Body");
        body->transform.localPosition = {1, 1, 1};
        body->AddComponent<CharacterMover>();
        toucher = body->AddComponent<Toucher>();
    });
    ASSERT_TRUE(built.ok());

    // Objects by name and path, placed and scaled as the level says.
    GameObject* table = built.Get("Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->transform.localScale, glm::vec3(1.2f, 0.75f, 0.8f));
    EXPECT_EQ(built.Get("A/Floor")->transform.parent(), &built.Get("A")->transform);
    EXPECT_EQ(built.Find("Door/Leaf")->transform.parent(), &built.Get("Door")->transform);
    EXPECT_EQ(built.Find("No/Such"), nullptr);

    // Solid pieces are static, the door leaf follows its hinge, decoration has no collider.
    auto* tc = table->GetComponent<BoxCollider>();
    ASSERT_NE(tc, nullptr);
    EXPECT_FALSE(tc->kinematic);
    EXPECT_TRUE(built.Find("Door/Leaf")->GetComponent<BoxCollider>()->kinematic);
    EXPECT_EQ(built.Get("Ball")->GetComponent<SphereCollider>(), nullptr);
    EXPECT_EQ(built.Get("A/Ceiling")->GetComponent<Collider>(), nullptr);

    // The zone is a trigger carrying its tag; the switched-off one waits.
    GameObject* zone = built.Get("ZoneDoor1");
    ASSERT_NE(zone->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(zone->GetComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(zone->tag, "Door1");
    EXPECT_FALSE(built.Get("ZoneNesne1")->activeInHierarchy());

    // The walls stand where the level drew them: a ray along the rooms' middle passes the
    // doorway; one beside it meets the shared wall at its near face (x = 4 - 0.12).
    PhysicsWorld& world = t.engine.scene()->System<PhysicsWorld>();
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({1, 1, 3.5f}, {1, 0, 0}, hit, 10));
    EXPECT_NEAR(hit.point.x, 3.88f, 0.01f);
    // In the doorway the closed door stops it; swung open, the ray reaches B's far wall.
    ASSERT_TRUE(world.Raycast({1, 1, 2.3f}, {1, 0, 0}, hit, 10));
    EXPECT_NEAR(hit.point.x, 3.975f, 0.01f);
    built.Get("Door")->transform.SetLocalEulerAngles({0, 0, 0});
    t.Frames(2);
    ASSERT_TRUE(world.Raycast({1, 1, 2.3f}, {1, 0, 0}, hit, 10));
    EXPECT_NEAR(hit.point.x, 7.88f, 0.01f);
    // The table's top is 0.75 m up; the turned table spans z 2.4..3.6.
    ASSERT_TRUE(world.Raycast({2, 2, 3.5f}, {0, -1, 0}, hit, 5));
    EXPECT_NEAR(hit.point.y, 0.75f, 0.01f);

    // A body walking into the zone is told its tag.
    t.engine.scene()->Find("Body")->transform.localPosition = {4, 1, 2};
    t.Frames(3);
    EXPECT_EQ(toucher->lastTag, "Door1");
    EXPECT_GT(toucher->stays, 0);

    // What is drawn: shapes alike share their material; the lamp is a spot light that
    // dips now and then but never above its power; the camera is on.
    auto* tableLook = table->GetComponent<MeshRenderer>();
    ASSERT_NE(tableLook, nullptr);
    EXPECT_EQ(tableLook->material, built.Get("Chest")->GetComponent<MeshRenderer>()->material);
    EXPECT_NE(tableLook->material, built.Get("A/Floor")->GetComponent<MeshRenderer>()->material);
    auto* bulb = built.Get("Bulb")->GetComponent<Light>();
    ASSERT_NE(bulb, nullptr);
    EXPECT_EQ(bulb->type, LightType::Spot);
    EXPECT_FLOAT_EQ(bulb->spotAngle, 60.0f);
    float lowest = 10, highest = 0;
    for (int i = 0; i < 300; ++i) {
        t.Frames(1);
        lowest = std::min(lowest, bulb->intensity);
        highest = std::max(highest, bulb->intensity);
    }
    EXPECT_LE(highest, 1.5f);
    EXPECT_LT(lowest, 1.2f);
    EXPECT_GT(lowest, 0.0f);
    auto* cam = built.Get("Cam")->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->enabled);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50.0f);

    // The nav mesh runs from room A through the doorway into room B.
    NavSystem& nav = t.engine.scene()->System<NavSystem>();
    ASSERT_TRUE(nav.built());
    NavPath path = nav.FindPath({1, 0, 1}, {7, 0, 3});
    EXPECT_TRUE(path.ok()) << path.error();
}

// A doorway 2.1 m high lets a 2 m body through, though the body lifted by a step would
// reach above it.
TEST(LevelBuilder, ABodyWalksThroughADoorwayUnderALintelBelowItsStepHeight) {
    test::TestEngine t;
    CharacterMover* mover = nullptr;
    t.Load("doorway", [&](Scene& s) {
        LevelData l;
        std::string error;
        ASSERT_TRUE(ParseLevel("room A 0 0 4 4 h=2.6\nroom B 4 0 8 4 h=2.6\ngap 4 2 w=1.1 h=2.1\n", "d.txt", &l, &error))
            << error;
        LevelBuilder::Build(s, std::move(l));
        GameObject* body = s.CreateObject("Body");
        body->transform.localPosition = {2, 1.0f, 2};
        mover = body->AddComponent<CharacterMover>();
        mover->height = 2.0f;
        mover->radius = 0.4f;
        mover->stepOffset = 0.35f;
    });
    for (int i = 0; i < 200; ++i) {
        mover->Move({0.03f, -0.05f, 0.0f});
        t.Frames(1);
    }
    glm::vec3 at = mover->gameObject->transform.position();
    EXPECT_GT(at.x, 6.5f);
    EXPECT_NEAR(at.y, 1.0f, 0.05f);
}

TEST(LevelBuilder, DoorsSwingSoundsPlayAndEveryMissingNameIsKept) {
    test::TestEngine t;
    LevelBuilder::Built built;
    std::string logged;
    LogSink old = SetLogSink([&](LogLevel, const std::string& m) { logged += m + "\n"; });
    t.Load("doors", [&](Scene& s) {
        LevelData l;
        std::string error;
        ASSERT_TRUE(ParseLevel("group Door 0 0 0 swing=90\n  box Leaf 0.5 0 0 1 2 0.05 nav=no\nend\n"
                               "group Shelf 2 0 0\nend\n"
                               "zone Door1 0 0 0 1 2 1\n"
                               "sound Hum 1 1 1 clip=no_such_clip loop=yes\n",
                               "doors.txt", &l, &error))
            << error;
        built = LevelBuilder::Build(s, std::move(l));
    });
    ASSERT_TRUE(built.ok());
    Animator* door = built.Door("Door");
    ASSERT_NE(door, nullptr);
    EXPECT_NE(built.Zone("Door1"), nullptr);
    EXPECT_TRUE(built.misses.empty());
    door->SetBool("Do1", true);
    t.Seconds(1.0);
    EXPECT_NEAR(built.Find("Door")->transform.localEulerAngles().y, 90.0f, 0.5f);
    EXPECT_NE(built.Find("Hum")->GetComponent<AudioSource>(), nullptr);
    EXPECT_EQ(built.problems, (std::vector<std::string>{"doors.txt:7: sound Hum: no clip 'no_such_clip'"}));

    EXPECT_EQ(built.Door("Shelf"), nullptr);  // a group that does not move
    EXPECT_EQ(built.Get("Nowhere"), nullptr);
    EXPECT_EQ(built.Zone("Door9"), nullptr);
    SetLogSink(old);
    EXPECT_EQ(built.misses, (std::vector<std::string>{
                                "doors.txt: the scene needs a group Shelf with swing= or slide= that it lacks",
                                "doors.txt: the scene needs an object Nowhere that it lacks",
                                "doors.txt: the scene needs a zone tagged Door9 that it lacks"}));
    EXPECT_NE(logged.find("the scene needs an object Nowhere"), std::string::npos);
}

// Two floors at opposite corners of the widest level there may be: the nav mesh would
// need a hundred million height-field columns. It is not built, and that is said.
TEST(LevelBuilder, ANavMeshTooWideForItsGridIsRefusedWithItsSize) {
    test::TestEngine t;
    std::vector<std::string> errors;
    LogSink old = SetLogSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    t.Load("wide", [&](Scene& s) {
        LevelData l;
        std::string error;
        ASSERT_TRUE(ParseLevel("box A -495 0 -495 10 0.2 10\nbox B 495 0 495 10 0.2 10\n", "wide.txt", &l, &error)) << error;
        LevelBuilder::Build(s, std::move(l));
    });
    t.Frames(2);
    SetLogSink(old);
    EXPECT_FALSE(t.engine.scene()->System<NavSystem>().built());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("nav mesh of scene \"wide\": the geometry spans 1000 x 1000 m, ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("(at most 16000000); no nav mesh"), std::string::npos) << errors[0];
}

TEST(LevelBuilder, AnUnreadableLevelLeavesTheSceneEmptyWithItsLine) {
    test::TestEngine t;
    std::string logged;
    LogSink old = SetLogSink([&](LogLevel, const std::string& m) { logged += m + "\n"; });
    LevelBuilder::Built built;
    t.Load("none", [&](Scene& s) { built = LevelBuilder::BuildEmbedded(s, "no-such-chapter"); });
    SetLogSink(old);
    EXPECT_FALSE(built.ok());
    EXPECT_EQ(built.Get("Anything"), nullptr);
    EXPECT_NE(logged.find("game/chapters/no-such-chapter/level.txt: no such level is built into the game"),
              std::string::npos)
        << logged;
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// A pill keeps round ends at any proportion: drawn, it stands from its foot to its full
// height, as wide as it is across, its collider the same; a ball is stretched to its size.
TEST(LevelBuilder, PillsAndBallsAreDrawnAndSolidAtTheirSize) {
    test::TestEngine t;
    LevelBuilder::Built built;
    t.Load("round", [&](Scene& s) {
        LevelData l;
        std::string error;
        ASSERT_TRUE(ParseLevel("pill Arm 1 0 0 0.1 0.6\npill Post 3 0 0 0.3 0.3\nball Egg 0 0 2 0.2 0.3 0.1\n",
                               "round.txt", &l, &error))
            << error;
        built = LevelBuilder::Build(s, std::move(l));
    });
    ASSERT_TRUE(built.ok());
    struct Case {
        const char* name;
        glm::vec3 size;
    } cases[] = {{"Arm", {0.1f, 0.6f, 0.1f}}, {"Post", {0.3f, 0.3f, 0.3f}}, {"Egg", {0.2f, 0.3f, 0.1f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = built.Get(c.name);
        ASSERT_NE(o, nullptr);
        auto* r = o->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : r->meshData().positions) {
            glm::vec3 w = p * o->transform.localScale;
            lo = glm::min(lo, w), hi = glm::max(hi, w);
        }
        EXPECT_NEAR(lo.y, 0.0f, 1e-4f);
        EXPECT_NEAR(hi.y, c.size.y, 1e-4f);
        EXPECT_NEAR(hi.x - lo.x, c.size.x, 1e-3f);
        EXPECT_NEAR(hi.z - lo.z, c.size.z, 0.02f);  // twelve sides round the axis
        auto* col = o->GetComponent<BoxCollider>();
        ASSERT_NE(col, nullptr);
        EXPECT_NEAR(col->size.y * o->transform.localScale.y, c.size.y, 1e-4f);
        EXPECT_NEAR(col->size.x * o->transform.localScale.x, c.size.x, 1e-4f);
    }
    // The arm's ends are round: a hemisphere of its own radius, not stretched along it.
    GameObject* arm = built.Get("Arm");
    EXPECT_EQ(arm->transform.localScale, glm::vec3(0.1f));
}

}  // namespace
}  // namespace nl
