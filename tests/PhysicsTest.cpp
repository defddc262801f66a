// Trigger zones, the character mover and ray casts, driven through the real frame loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace nl;

// One test scene on a headless engine; every Frame(0.02) runs exactly one physics step.
struct Harness {
    // The engine is built from the platform, so the platform has to be declared first. Members are
    // destroyed in reverse order, which also keeps it alive until the engine is gone.
    HeadlessPlatform platform;
    Engine engine{platform};

    // The build function fills the tests' pointers while the scene loads, so they can be used as
    // soon as this returns.
    Scene& Load(std::function<void(Scene&)> build) {
        engine.scenes.Register("physics", std::move(build));
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("physics"));
        return *engine.scene();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.02);
    }
    PhysicsWorld& world() { return engine.scene()->System<PhysicsWorld>(); }
};

// Writes every trigger call-back it gets into a shared log as "<object> <kind> <other tag>".
struct Recorder : Behaviour {
    // Put writes through this pointer without a null check, so it must be set before the first
    // physics step; Zone and Body do that as they add the recorder.
    std::vector<std::string>* log = nullptr;
    // An optional hook that runs after the enter line is logged, so a test can destroy or activate
    // objects from inside the call-back.
    std::function<void(Recorder&, Collider&)> onEnter;
    void Put(const char* kind, Collider& other) { log->push_back(gameObject->name + " " + kind + " " + other.tag()); }
    void OnTriggerEnter(Collider& other) override {
        Put("enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerStay(Collider& other) override { Put("stay", other); }
    void OnTriggerExit(Collider& other) override { Put("exit", other); }
};

// Matches whole lines, so "zone enter body" and "body enter zone" are counted apart.
int Count(const std::vector<std::string>& log, const std::string& line) {
    int n = 0;
    for (auto& l : log) n += l == line;
    return n;
}

GameObject* Zone(Scene& s, const std::string& name, glm::vec3 at, glm::vec3 size, std::vector<std::string>* log) {
    GameObject* z = s.CreateObject(name);
    // A log line names its own object by name and the other one by tag. Giving both the same text
    // makes the two sides of a contact read alike.
    z->tag = name;
    // The position is the centre and the size is the full edge length: a zone at x = 0 with size 2
    // spans x from -1 to 1.
    z->transform.localPosition = at;
    auto* box = z->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    z->AddComponent<Recorder>()->log = log;
    return z;
}

// A kinematic body the test moves by its transform.
GameObject* Body(Scene& s, glm::vec3 at, std::vector<std::string>* log) {
    GameObject* b = s.CreateObject("body");
    b->tag = "body";
    b->transform.localPosition = at;
    auto* sphere = b->AddComponent<SphereCollider>();
    sphere->radius = 0.25f;
    sphere->kinematic = true;
    auto* r = b->AddComponent<Recorder>();
    r->log = log;
    r->enabled = false;  // call-backs reach disabled behaviours too
    return b;
}

TEST(TriggerZone, EnterStayExitReachBothObjects) {
    Harness h;
    std::vector<std::string> log;
    GameObject* body = nullptr;
    h.Load([&](Scene& s) {
        Zone(s, "zone", {0, 1, 0}, {2, 2, 2}, &log);
        body = Body(s, {-3, 1, 0}, &log);
    });
    h.Steps(2);
    EXPECT_TRUE(log.empty());
    // Physics is not told about the move; the next step has to notice the changed transform by
    // itself.
    body->transform.localPosition.x = 0;
    h.Steps(3);
    EXPECT_EQ(Count(log, "zone enter body"), 1);
    EXPECT_EQ(Count(log, "body enter zone"), 1);
    EXPECT_EQ(Count(log, "zone stay body"), 3);  // the entering step included
    EXPECT_EQ(Count(log, "body stay zone"), 3);
    // Pins the order within a contact: the zone's call-back comes before the body's.
    EXPECT_EQ(log.front(), "zone enter body");
    body->transform.localPosition.x = 3;
    // The first step sends the exit; the second would show an exit sent twice or a stray stay.
    h.Steps(2);
    EXPECT_EQ(Count(log, "zone exit body"), 1);
    EXPECT_EQ(Count(log, "body exit zone"), 1);
    EXPECT_EQ(Count(log, "zone stay body"), 3);
}

TEST(TriggerZone, ZoneSwitchedOffWhileOccupiedSendsExit) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> off, on;
        bool exitAtOnce;  // before the next physics step
    };
    // The two ways of switching off differ in timing. A disabled collider is noticed at the next
    // physics step, while deactivating the object sends the exit inside SetActive itself.
    const Case cases[] = {
        {"collider disabled", [](GameObject* z) { z->GetComponent<BoxCollider>()->enabled = false; },
         [](GameObject* z) { z->GetComponent<BoxCollider>()->enabled = true; }, false},
        {"object deactivated", [](GameObject* z) { z->SetActive(false); }, [](GameObject* z) { z->SetActive(true); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own engine and log, so the counts start from zero.
        Harness h;
        std::vector<std::string> log;
        GameObject* zone = nullptr;
        h.Load([&](Scene& s) {
            zone = Zone(s, "zone", {0, 1, 0}, {2, 2, 2}, &log);
            Body(s, {0, 1, 0}, &log);
        });
        // Two steps give one enter and two stays, the first stay coming in the entering step. That
        // is why the stay count further down must still be 2.
        h.Steps(2);
        ASSERT_EQ(Count(log, "zone enter body"), 1);
        c.off(zone);
        EXPECT_EQ(Count(log, "body exit zone"), c.exitAtOnce ? 1 : 0);
        // Three more steps must leave exactly one exit on each side, whether it was sent at once
        // or at the first of these steps.
        h.Steps(3);
        EXPECT_EQ(Count(log, "body exit zone"), 1);
        EXPECT_EQ(Count(log, "zone exit body"), 1);
        EXPECT_EQ(Count(log, "body stay zone"), 2);  // none after switching off
        c.on(zone);
        h.Steps(1);
        // Nobody moved, yet switching on again begins a new contact, so the total of enters goes
        // from 1 to 2.
        EXPECT_EQ(Count(log, "body enter zone"), 2);
    }
}

TEST(TriggerZone, TwoCollidersOfOneBodyCountAsOneContact) {
    Harness h;
    std::vector<std::string> log;
    GameObject* body = nullptr;
    h.Load([&](Scene& s) {
        Zone(s, "zone", {0, 1, 0}, {2, 2, 2}, &log);
        body = Body(s, {-2, 1, 0}, &log);
        // A second collider 1 m behind the sphere on the same object.
        auto* box = body->AddComponent<BoxCollider>();
        box->center = {-1, 0, 0};
        box->size = {0.4f, 0.4f, 0.4f};
        box->kinematic = true;
    });
    // Sphere at x, box at x - 1; the zone spans x in [-1, 1].
    struct Step {
        float x;
        int enters, exits;
    };
    // Contacts are counted per pair of objects: enter comes with the first collider inside, exit
    // with the last one out. At x = 1.5 the sphere starts at 1.25 and is outside, but the box
    // spans 0.3 to 0.7, so there is no exit. At 2.4 the box spans 1.2 to 1.6 and the exit comes.
    const Step path[] = {
        {-2.0f, 0, 0},  // neither inside
        {-0.5f, 1, 0},  // sphere
        {0.5f, 1, 0},   // both
        {1.5f, 1, 0},   // box only: still inside
        {2.4f, 1, 1},   // neither
        {-0.5f, 2, 1},  // back in
    };
    for (const Step& st : path) {
        SCOPED_TRACE(st.x);
        body->transform.localPosition.x = st.x;
        h.Steps(1);
        EXPECT_EQ(Count(log, "zone enter body"), st.enters);
        EXPECT_EQ(Count(log, "body enter zone"), st.enters);
        EXPECT_EQ(Count(log, "zone exit body"), st.exits);
    }
    // One stay for each step with contact: x = -0.5, 0.5, 1.5 and -0.5 again. Counting by collider
    // would give 5, because both are inside at 0.5.
    EXPECT_EQ(Count(log, "zone stay body"), 4);
}

TEST(TriggerZone, ObjectDestroyedInsideCallbackLeavesAtEndOfStep) {
    Harness h;
    std::vector<std::string> log;
    GameObject* body = nullptr;
    GameObject* zoneA = nullptr;
    h.Load([&](Scene& s) {
        zoneA = Zone(s, "a", {0, 1, 0}, {2, 2, 2}, &log);
        Zone(s, "b", {0.5f, 1, 0}, {2, 2, 2}, &log);
        body = Body(s, {-4, 1, 0}, &log);
    });
    // The hook is set after loading, while the body is still at x = -4, so it first fires in the
    // step that follows the move.
    zoneA->GetComponent<Recorder>()->onEnter = [&](Recorder& r, Collider& other) {
        r.scene().Destroy(other.gameObject);
    };
    h.Steps(1);
    // Zone a spans -1 to 1 and b spans -0.5 to 1.5; the sphere from -0.05 to 0.45 lies in both.
    body->transform.localPosition.x = 0.2f;  // inside both zones
    Scene& scene = *h.engine.scene();
    h.Steps(1);
    // Both zones saw the body come and go in the same step; no stay after the destroy.
    EXPECT_EQ(Count(log, "a enter body"), 1);
    // The destroy asked for in a's call-back must not cut the step short: b still gets its enter,
    // and then a matching exit.
    EXPECT_EQ(Count(log, "b enter body"), 1);
    EXPECT_EQ(Count(log, "a exit body"), 1);
    EXPECT_EQ(Count(log, "b exit body"), 1);
    EXPECT_EQ(Count(log, "a stay body") + Count(log, "b stay body"), 0);
    EXPECT_TRUE(scene.FindAll("body").empty());
    // Once the object is gone, further steps may add no line from either side, and the world must
    // hold no contact that still refers to it.
    size_t before = log.size();
    h.Steps(3);
    EXPECT_EQ(log.size(), before);
    EXPECT_EQ(h.world().contactCount(), 0u);
}

TEST(TriggerZone, ColliderActivatedInsideCallbackJoinsAtEndOfStep) {
    Harness h;
    std::vector<std::string> log;
    GameObject* body = nullptr;
    GameObject* later = nullptr;
    h.Load([&](Scene& s) {
        GameObject* first = Zone(s, "first", {0, 1, 0}, {2, 2, 2}, &log);
        later = Zone(s, "later", {0, 1, 0}, {2, 2, 2}, &log);
        later->SetActive(false);
        // Activation happens in the middle of a step, while contacts are being reported. The new
        // collider has to wait for the next step, although it already overlaps the body.
        first->GetComponent<Recorder>()->onEnter = [&](Recorder&, Collider&) { later->SetActive(true); };
        body = Body(s, {-4, 1, 0}, &log);
    });
    h.Steps(1);
    // Starting at x = -4 and moving here puts the activation in the second step, so the two enters
    // can be told apart by step.
    body->transform.localPosition.x = 0;
    h.Steps(1);
    EXPECT_EQ(Count(log, "first enter body"), 1);
    EXPECT_EQ(Count(log, "later enter body"), 0);
    h.Steps(1);
    EXPECT_EQ(Count(log, "later enter body"), 1);
}

TEST(TriggerZone, IgnoredLayersDoNotMeet) {
    Harness h;
    std::vector<std::string> log;
    GameObject* body = nullptr;
    h.Load([&](Scene& s) {
        GameObject* z = Zone(s, "zone", {0, 1, 0}, {2, 2, 2}, &log);
        z->layer = 8;
        body = Body(s, {0, 1, 0}, &log);
        body->layer = 9;
        // The pair is ignored before the first step, so the overlap present from the start must go
        // unreported.
        s.System<PhysicsWorld>().IgnoreLayerCollision(8, 9);
    });
    h.Steps(2);
    EXPECT_TRUE(log.empty());
    // Lifting the rule is enough to start the contact at the next step; neither object has to
    // move.
    h.world().IgnoreLayerCollision(8, 9, false);
    h.Steps(1);
    EXPECT_EQ(Count(log, "zone enter body"), 1);
}

// ---- the character mover ---------------------------------------------------------------

GameObject* Solid(Scene& s, glm::vec3 center, glm::vec3 size, glm::vec3 eulerDegrees = glm::vec3(0.0f)) {
    GameObject* o = s.CreateObject("solid");
    o->transform.localPosition = center;
    // The box turns about its centre, so a tilted solid has to be placed by working out where its
    // centre goes, as the slope test does.
    o->transform.SetLocalEulerAngles(eulerDegrees);
    o->AddComponent<BoxCollider>()->size = size;
    return o;
}

struct MoverScene {
    Harness h;
    CharacterMover* mover = nullptr;
    // A 40 m floor whose top is y = 0, the extra solids, and a mover of 1.8 m standing at
    // the origin.
    explicit MoverScene(std::function<void(Scene&)> extra = nullptr) {
        h.Load([&](Scene& s) {
            Solid(s, {0, -0.5f, 0}, {40, 1, 40});
            // The extra solids are in place before the settling moves below, so those moves
            // already collide with them.
            if (extra) extra(s);
            GameObject* p = s.CreateObject("player");
            p->transform.localPosition = {0, 1.0f, 0};
            mover = p->AddComponent<CharacterMover>();
            mover->height = 1.8f;
            mover->radius = 0.4f;
        });
        // The capsule's lower end starts at 1.0 - 0.9 = 0.1 m above the floor. Ten moves of 0.05
        // could cover 0.5 m, so it is resting on the floor when a test begins. Move is called
        // directly, without running engine frames.
        for (int i = 0; i < 10; ++i) mover->Move({0, -0.05f, 0});
    }
    glm::vec3 pos() const { return mover->gameObject->transform.position(); }
    // n moves of `step` horizontally with a little gravity, as a walking player does.
    void Walk(glm::vec3 step, int n) {
        // The downward part keeps the capsule pressed to the ground, so isGrounded and the
        // collision flags after the last move still report the floor.
        for (int i = 0; i < n; ++i) mover->Move(step + glm::vec3(0, -0.02f, 0));
    }
};

TEST(CharacterMover, StandsOnTheFloor) {
    MoverScene m;
    EXPECT_TRUE(m.mover->isGrounded());
    // The position is the capsule's centre: half of 1.8 m, plus the skin gap that is kept from the
    // surface.
    EXPECT_NEAR(m.pos().y, 0.9f + m.mover->skinWidth, 2e-3f);
    EXPECT_TRUE(m.mover->collisionFlags() & CollidedBelow);
}

TEST(CharacterMover, ClimbsAStepButNotAWall) {
    struct Case {
        float height;
        bool climbs;
    };
    for (Case c : {Case{0.25f, true}, Case{0.6f, false}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.height);
        MoverScene m([&](Scene& s) { Solid(s, {3, c.height / 2, 0}, {2, c.height, 6}); });
        // The obstacle covers x from 2 to 4. Thirty moves of 0.1 carry a climber to about x = 3,
        // on top of it; a blocked one stops with its centre one radius and the skin short of the
        // face at x = 2.
        m.Walk({0.1f, 0, 0}, 30);
        EXPECT_TRUE(m.mover->isGrounded());
        if (c.climbs) {
            EXPECT_GT(m.pos().x, 2.5f);
            EXPECT_NEAR(m.pos().y, 0.9f + c.height + m.mover->skinWidth, 5e-3f);
        } else {
            EXPECT_NEAR(m.pos().x, 2.0f - 0.4f - m.mover->skinWidth, 5e-3f);
            EXPECT_NEAR(m.pos().y, 0.9f + m.mover->skinWidth, 5e-3f);
            EXPECT_TRUE(m.mover->collisionFlags() & CollidedSides);
        }
    }
}

TEST(CharacterMover, SlopeLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case c : {Case{25, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        // A ramp rising towards +x whose foot is at x = 1.
        float len = 6, a = glm::radians(c.degrees);
        // Starts at the foot (1, 0), goes half the length up the slope and then 0.25, half the
        // thickness, down into the ramp at right angles. At 25 degrees that gives about (3.82,
        // 1.04), which puts the lower edge of the top face at the foot.
        glm::vec3 center(1 + std::cos(a) * len / 2 + 0.25f * std::sin(a), std::sin(a) * len / 2 - 0.25f * std::cos(a), 0);
        MoverScene m([&](Scene& s) { Solid(s, center, {len, 0.5f, 4}, {0, 0, c.degrees}); });
        // Five metres of walking are enough to get well up the 25 degree ramp. On the 60 degree
        // one a rise of less than 0.3 m is tolerated, as the round capsule may ride up a little at
        // the foot.
        m.Walk({0.1f, 0, 0}, 50);
        if (c.climbs)
            EXPECT_GT(m.pos().y, 1.5f);
        else
            EXPECT_LT(m.pos().y, 0.9f + 0.3f);
    }
}

TEST(CharacterMover, SlidesAlongAWall) {
    // A long wall whose face is x = 2.
    MoverScene m([](Scene& s) { Solid(s, {2.25f, 1.5f, 0}, {0.5f, 3, 30}); });
    // The walk asks for 6 m on each axis. Along x it is blocked after about 1.6 m, while z may
    // lose at most 0.2 m.
    m.Walk({0.1f, 0, 0.1f}, 60);
    EXPECT_NEAR(m.pos().x, 2.0f - 0.4f - m.mover->skinWidth, 2e-3f);
    // The part along the wall is kept in full once the wall is reached (after ~16 moves).
    EXPECT_GT(m.pos().z, 5.8f);
    // The blocked push must not be turned into extra speed along the wall.
    EXPECT_LE(m.pos().z, 6.0f + 1e-4f);
}

TEST(CharacterMover, IntoACornerWithoutJitterOrTunnelling) {
    // Two walls meeting at an acute corner near (3, 3), a thin one among them.
    MoverScene m([](Scene& s) {
        Solid(s, {3.05f, 1.5f, 0}, {0.1f, 3, 12});
        Solid(s, {0, 1.5f, 3.05f}, {12, 3, 0.1f}, {0, 30, 0});
    });
    // Each move is about 0.42 m long and the walls are 0.1 m thick, so checking the end position
    // alone could miss a wall.
    m.Walk({0.3f, 0, 0.3f}, 60);
    glm::vec3 rest = m.pos();
    float moved = 0;
    for (int i = 0; i < 30; ++i) {
        glm::vec3 before = m.pos();
        m.Walk({0.3f, 0, 0.3f}, 1);
        // The largest single move shows jitter, even if it swings back; the distance from the
        // resting point shows a slow creep.
        moved = std::max(moved, glm::distance(before, m.pos()));
    }
    EXPECT_LT(moved, 1e-4f);
    EXPECT_LT(glm::distance(rest, m.pos()), 1e-4f);
    EXPECT_LT(m.pos().x, 3.0f - 0.4f);
    // Still on this side of the slanted wall: no part of the capsule reaches through.
    RaycastHit hit;
    // With the wall turned by 30 degrees, a capsule touching it has its centre about 0.4 / cos 30
    // = 0.46 m away along z. A miss would mean that the mover has passed through.
    EXPECT_TRUE(m.h.world().Raycast(m.pos(), {0, 0, 1}, hit, 10.0f));
    EXPECT_GT(hit.distance, 0.4f);
}

TEST(CharacterMover, FastMoveStopsAtAThinWall) {
    MoverScene m([](Scene& s) { Solid(s, {3, 1.5f, 0}, {0.02f, 3, 6}); });
    // The whole 8 m is one move across a wall 0.02 m thick, so the path must be swept. The near
    // face is at x = 2.99.
    m.mover->Move({8, 0, 0});
    EXPECT_NEAR(m.pos().x, 3 - 0.01f - 0.4f - m.mover->skinWidth, 2e-3f);
}

TEST(CharacterMover, CrouchAndStandUp) {
    MoverScene m;
    // The height changes about the centre, which leaves the feet 0.4 m in the air. Forty moves of
    // 0.02 can cover 0.8 m, enough to land.
    m.mover->height = 1.0f;
    m.Walk({0, 0, 0}, 40);  // the smaller capsule falls until it stands
    EXPECT_TRUE(m.mover->isGrounded());
    EXPECT_NEAR(m.pos().y, 0.5f + m.mover->skinWidth, 3e-3f);
    m.mover->height = 1.8f;  // grows into the floor and is pushed out
    m.Walk({0, 0, 0}, 2);
    EXPECT_NEAR(m.pos().y, 0.9f + m.mover->skinWidth, 3e-3f);
}

TEST(CharacterMover, EntersTriggerZonesAndFollowsTeleports) {
    std::vector<std::string> log;
    MoverScene m([&](Scene& s) { Zone(s, "zone", {5, 1, 0}, {2, 2, 2}, &log); });
    m.mover->gameObject->tag = "Player";
    m.h.Steps(1);
    EXPECT_TRUE(log.empty());
    // Writing the transform bypasses Move, so the mover's collider has to follow the object to be
    // found in the zone.
    m.mover->gameObject->transform.localPosition = {5, 0.92f, 0};
    m.h.Steps(1);
    EXPECT_EQ(Count(log, "zone enter Player"), 1);
    // Ends near x = 7, where the capsule starts at 6.6, beyond the zone's edge at 6. The exit is
    // reported at the physics step that follows, not during the moves.
    m.Walk({0.2f, 0, 0}, 10);
    m.h.Steps(1);
    EXPECT_EQ(Count(log, "zone exit Player"), 1);
}

// ---- ray casts ---------------------------------------------------------------------------

TEST(Raycast, HitsTheNearestWithPointNormalAndCollider) {
    Harness h;
    std::vector<Collider*> boxes;
    std::vector<std::string> log;
    h.Load([&](Scene& s) {
        // The boxes are made out of distance order, so boxes[1] at x = 2 is the nearest and
        // boxes[2] at x = 5 the next. Taking the first one made would fail.
        for (float x : {8.0f, 2.0f, 5.0f}) boxes.push_back(Solid(s, {x, 0, 0}, {1, 1, 1})->GetComponent<BoxCollider>());
        boxes[1]->gameObject->layer = 3;
        Zone(s, "zone", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, &log);
        GameObject* ball = s.CreateObject("ball");
        ball->transform.localPosition = {0, 0, 4};
        ball->AddComponent<SphereCollider>()->radius = 1;
        GameObject* post = s.CreateObject("post");
        post->transform.localPosition = {0, 0, -4};
        auto* cap = post->AddComponent<CapsuleCollider>();
        cap->radius = 0.5f;
        cap->height = 3;
    });
    PhysicsWorld& w = h.world();
    RaycastHit hit;
    // The direction has length 2, yet the distance must come out in world units: 1.5 to the face
    // of the box at x = 2. The trigger zone in front of it is passed by default.
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {2, 0, 0}, hit));
    EXPECT_EQ(hit.collider, boxes[1]);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // Masked out layer, then a range too short, then triggers asked for.
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, kAllLayers & ~(1u << 3)));
    EXPECT_EQ(hit.collider, boxes[2]);
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit, 1.4f));
    // The zone is centred at x = 1 and 0.5 wide, so its near face is at 0.75.
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, kAllLayers, true));
    EXPECT_NEAR(hit.distance, 0.75f, 1e-4f);
    // A ray starting inside a box passes out of it to the next one.
    ASSERT_TRUE(w.Raycast({2, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, boxes[2]);
    // Round shapes.
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    // At y = 0.8 the ray meets the straight part of the capsule, which runs from y = -1 to 1, so
    // the normal is level.
    ASSERT_TRUE(w.Raycast({0, 0.8f, 0}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
    // From above it meets the round cap, whose top is at half the height, y = 1.5.
    ASSERT_TRUE(w.Raycast({0, 3, -4}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // A switched-off collider is passed.
    boxes[1]->enabled = false;
    ASSERT_TRUE(w.Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider, boxes[2]);
}

}  // namespace
