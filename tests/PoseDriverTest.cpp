// Authored poses driven by animator parameters: doors swing about their hinges on a bool
// and close when it clears, triggers play a pose once, camera paths follow their keys,
// single clips play their tracks, all on the game's scaled time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CycleDriver.h"
#include "engine/anim/PathDriver.h"
#include "engine/anim/PoseDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace nl {
namespace {

// Yaw in degrees with its sign kept: a turn the other way reads as -50 here, not 310, and the
// tests compare against that.
float Yaw(const Transform& t) { return t.localEulerAngles().y; }

// Compares axis by axis with non-fatal checks, so one failure still reports the other axes. The
// default tolerance suits poses at rest; moving ones pass a wider one.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// A room with a door (1 m leaf hinged on its left edge, opening 90 degrees in 1 s on "Do1")
// and a cut-scene camera on a path started by "cam".
struct DoorRoom : testing::Test {
    HeadlessPlatform platform;
    // Built from the platform, so it must stay declared after it: members are made in this order
    // and destroyed in reverse.
    Engine engine{platform};
    // These pointers are null until the room's builder runs in SetUp. The objects belong to the
    // loaded scene, not to the fixture.
    GameObject* frame = nullptr;
    GameObject* leaf = nullptr;
    Animator* doorAnim = nullptr;
    PoseDriver* door = nullptr;
    GameObject* camera = nullptr;
    Animator* camAnim = nullptr;
    PathDriver* path = nullptr;

    void SetUp() override {
        // Registering only stores the builder; the load at the end of SetUp runs it and fills the
        // pointers before a test body starts.
        engine.scenes.Register("room", [this](Scene& s) {
            frame = s.CreateObject("DoorFrame");
            frame->transform.localPosition = {5, 0, 0};
            leaf = s.CreateObject("DoorToilet", frame);
            leaf->transform.localPosition = {0.5f, 1, 0};
            doorAnim = leaf->AddComponent<Animator>();
            // The pivot is relative to the leaf: its middle sits 0.5 to the right of the frame, so
            // -0.5 puts the hinge line at the frame's origin.
            door = PoseDriver::Bool(leaf, doorAnim, "Do1", PoseMotion::Swing({-0.5f, 0, 0}, 90.0f), 1.0f);

            camera = s.CreateObject("CutSceneCam");
            camAnim = camera->AddComponent<Animator>();
            path = camera->AddComponent<PathDriver>();
            path->animator = camAnim;
            path->parameter = "cam";
            // Straight lines between keys make the in-between values exact, such as (5, 2, 0) at
            // yaw 45 half a second in.
            path->path.smooth = false;
            path->path.Key(0, {0, 2, 0}, glm::vec3(0, 0, 0)).Key(1, {10, 2, 0}, glm::vec3(0, 90, 0)).Key(3, {10, 2, 10}, glm::vec3(0, 90, 0));
        });
        engine.scenes.LoadNow(0);
    }
    // Steps whole frames at 60 a second. Rounding keeps a product that lands just under a whole
    // number from losing a frame; 0.55 s is 33 frames.
    void Run(double seconds) {
        for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) engine.Frame(1.0 / 60.0);
    }
};

TEST_F(DoorRoom, DoorSwingsAboutItsHingeOverItsTimeAndClosesWhenTheBoolClears) {
    Run(0.5);
    EXPECT_EQ(door->progress(), 0.0f);
    ExpectNear(leaf->transform.localPosition, {0.5f, 1, 0});

    doorAnim->SetBool("Do1", true);
    Run(0.5);
    float halfway = Yaw(leaf->transform);
    // A wide band around 45 degrees, so the test asks for a door on its way without fixing the
    // shape of its easing.
    EXPECT_GT(halfway, 20.0f);
    EXPECT_LT(halfway, 70.0f);
    // Together with the first half second this is 1.05 s, three frames more than the swing needs,
    // so rounding in the summed steps cannot leave it short.
    Run(0.55);
    EXPECT_NEAR(Yaw(leaf->transform), 90.0f, 0.01f);
    // The hinge stayed put: the leaf's middle went round it by a quarter turn.
    ExpectNear(leaf->transform.localPosition, {0.0f, 1, -0.5f});
    // The same quarter turn in world space: (0.5, 0, 0) from the hinge becomes (0, 0, -0.5), and
    // the frame adds its 5 along x.
    ExpectNear(leaf->transform.position(), {5.0f, 1, -0.5f});
    EXPECT_FALSE(door->moving());

    doorAnim->SetBool("Do1", false);
    Run(0.2);
    EXPECT_LT(Yaw(leaf->transform), 90.0f);
    Run(0.9);
    EXPECT_NEAR(Yaw(leaf->transform), 0.0f, 0.01f);
    ExpectNear(leaf->transform.localPosition, {0.5f, 1, 0});
}

TEST_F(DoorRoom, PausedTimeFreezesTheDoorAndDisabledOrHiddenAnimatorsHoldIt) {
    doorAnim->SetBool("Do1", true);
    Run(0.3);
    const float at = door->progress();
    EXPECT_GT(at, 0.0f);

    engine.time.timeScale = 0;
    Run(1.0);
    // Exact equality is meant: frames still run at time scale 0, but they must add nothing to the
    // progress.
    EXPECT_EQ(door->progress(), at);
    door->unscaledTime = true;  // a menu panel keeps moving while the game is paused
    Run(0.2);
    EXPECT_GT(door->progress(), at);
    door->unscaledTime = false;
    engine.time.timeScale = 1;

    const float before = door->progress();
    // The bool stays set all through this test, so whatever stops the door from here on is the
    // animator's state, not a cleared parameter.
    doorAnim->enabled = false;
    Run(0.3);
    EXPECT_EQ(door->progress(), before);
    doorAnim->enabled = true;

    // Hiding the parent is enough to hold the leaf. Once shown again, the door goes on from where
    // it was instead of starting over.
    frame->SetActive(false);
    Run(0.3);
    EXPECT_EQ(door->progress(), before);
    frame->SetActive(true);
    Run(1.0);
    EXPECT_EQ(door->progress(), 1.0f);
}

TEST_F(DoorRoom, SnapShowsAnOpenedDoorAtOnce) {
    doorAnim->SetBool("Do1", true);
    // No frame has run since the bool was set, so the open pose comes from this call alone. The
    // frames after it must not replay the swing from closed.
    door->Snap();
    EXPECT_NEAR(Yaw(leaf->transform), 90.0f, 0.01f);
    Run(0.1);
    EXPECT_NEAR(Yaw(leaf->transform), 90.0f, 0.01f);
}

TEST_F(DoorRoom, TriggerPlaysThePoseOnceAndIsUsedUp) {
    GameObject* gun = engine.scene()->CreateObject("Revolver");
    auto* gunAnim = gun->AddComponent<Animator>();
    // Out in 0.1 s and back in 0.2 s, so the whole kick lasts 0.3 s.
    auto* recoil = PoseDriver::Trigger(gun, gunAnim, "shot", PoseMotion::Turn(-20.0f, {1, 0, 0}), 0.1f, 0.2f);

    gunAnim->SetTrigger("shot");
    Run(1.0 / 60.0);
    EXPECT_FALSE(gunAnim->TriggerSet("shot"));
    EXPECT_GT(recoil->progress(), 0.0f);
    Run(0.1);
    // Seven frames have run, about 0.117 s: 0.1 s out, then 0.017 s of the 0.2 s return, which is
    // a twelfth. That leaves about -18.3 degrees.
    EXPECT_NEAR(gun->transform.localEulerAngles().x, -20.0f * (1.0f - 1.0f / 12.0f), 0.5f);  // on its way back
    Run(0.3);
    EXPECT_EQ(recoil->progress(), 0.0f);
    EXPECT_FALSE(recoil->moving());
    Run(0.5);
    EXPECT_EQ(recoil->progress(), 0.0f);  // no second kick without a second trigger
    EXPECT_NEAR(gun->transform.localEulerAngles().x, 0.0f, 1e-3f);

    gunAnim->SetTrigger("shot");
    Run(0.05);
    EXPECT_GT(recoil->progress(), 0.0f);
}

TEST_F(DoorRoom, CameraPathRunsThroughItsKeysOnItsTriggerAndStaysAtTheEnd) {
    Run(0.5);
    EXPECT_FALSE(path->playing());
    camAnim->SetTrigger("cam");
    struct Case {
        double at;
        glm::vec3 position;
        float yaw;
    } cases[] = {{0.5, {5, 2, 0}, 45}, {1.0, {10, 2, 0}, 90}, {2.0, {10, 2, 5}, 90}, {3.0, {10, 2, 10}, 90}, {4.0, {10, 2, 10}, 90}};
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at << " s");
        // The path is already at the previous case's time, so only the difference is run.
        Run(c.at - now);
        now = c.at;
        // On the first stretch the camera covers about 0.17 m a frame, so this tolerance also
        // catches a path that starts a frame late.
        ExpectNear(camera->transform.localPosition, c.position, 0.02f);
        EXPECT_NEAR(Yaw(camera->transform), c.yaw, 0.1f);
    }
    EXPECT_FALSE(path->playing());
    EXPECT_FALSE(camAnim->TriggerSet("cam"));
}

TEST_F(DoorRoom, LegsSwingOppositeAtTheWalkingSpeedAndSettleWhenItStops) {
    GameObject* body = engine.scene()->CreateObject("Zombie");
    auto* anim = body->AddComponent<Animator>();
    GameObject* legs[2];
    CycleDriver* swing[2];
    for (int k = 0; k < 2; ++k) {
        legs[k] = engine.scene()->CreateObject(k ? "LegR" : "LegL", body);
        swing[k] = legs[k]->AddComponent<CycleDriver>();
        // The animator is on the body, not on the legs, so both drivers are pointed at it and read
        // the same speed.
        swing[k]->animator = anim;
        swing[k]->parameter = "hiz";
        swing[k]->motion = PoseMotion::Swing({0, 0.5f, 0}, 30.0f, {1, 0, 0});  // about the hip
        // Half a cycle apart, which is what makes the two amounts mirror each other in the loop
        // below.
        swing[k]->phaseOffset = k * 0.5f;
    }
    Run(0.5);
    EXPECT_EQ(swing[0]->amount(), 0.0f);

    anim->SetFloat("hiz", 2.0f);  // two steps a second, full stride from 1
    float lowest = 0, highest = 0;
    for (int i = 0; i < 120; ++i) {
        Run(1.0 / 60.0);
        EXPECT_NEAR(swing[0]->amount(), -swing[1]->amount(), 1e-4f);
        // The first half second is left out so that only the settled stride counts. Both extremes
        // start at 0, so a leg swinging to one side only would fail.
        if (i >= 30) lowest = std::min(lowest, swing[0]->amount()), highest = std::max(highest, swing[0]->amount());
    }
    EXPECT_GT(highest, 0.95f);
    EXPECT_LT(lowest, -0.95f);
    EXPECT_NEAR(legs[0]->transform.localEulerAngles().x, 30.0f * swing[0]->amount(), 0.05f);

    anim->SetFloat("hiz", 0.0f);
    Run(0.5);
    EXPECT_NEAR(swing[0]->amount(), 0.0f, 1e-4f);
    // Swinging about a pivot above the leg also shifts its origin, so the position has to come
    // back to rest as well as the angle.
    ExpectNear(legs[0]->transform.localPosition, {0, 0, 0});
}

TEST(TransformTrack, SmoothPathPassesThroughEveryKeyAndStaysBetweenThem) {
    TransformTrack t;
    // The gaps of 1, 0.5 and 2.5 s are uneven on purpose: that is where a smooth curve tends to
    // overshoot.
    t.Key(0, {0, 0, 0}, glm::vec3(0)).Key(1, {4, 0, 0}, glm::vec3(0)).Key(1.5, {4, 0, 4}, glm::vec3(0)).Key(4, {0, 0, 4}, glm::vec3(0));
    for (const auto& k : t.keys()) ExpectNear(t.Sample(k.time).position, k.position, 1e-4f);
    // Even with uneven spacing the curve does not swing far outside the keys' box.
    for (double s = 0; s <= 4.0; s += 0.05) {
        glm::vec3 p = t.Sample(s).position;
        // The keys span 0 to 4 on both axes; the curve may bulge past them by at most 0.6.
        EXPECT_GT(p.x, -0.6f);
        EXPECT_LT(p.x, 4.6f);
        EXPECT_GT(p.z, -0.6f);
        EXPECT_LT(p.z, 4.6f);
    }
    t.loop = true;
    // The last key is at 4 s, so looping wraps 5 s round to 1 s, the key at (4, 0, 0).
    ExpectNear(t.Sample(5.0).position, t.Sample(1.0).position, 1e-4f);
}

TEST(Animation, PlayRunsTheNamedTrackAndSaysOnceWhenAClipIsMissing) {
    HeadlessPlatform platform;
    Engine engine(platform);
    Animation* anim = nullptr;
    GameObject* backDoor = nullptr;
    engine.scenes.Register("room", [&](Scene& s) {
        backDoor = s.CreateObject("DoorBackDoor");
        anim = backDoor->AddComponent<Animation>();
        // The name that a call to Play without an argument uses.
        anim->clip = "open";
        TransformTrack open;
        open.smooth = false;
        open.Key(0, {0, 0, 0}, glm::vec3(0)).Key(0.5, {0, 0, 0}, glm::vec3(0, -100, 0));
        anim->AddClip("open", open);
    });
    engine.scenes.LoadNow(0);

    anim->Play();
    EXPECT_TRUE(anim->isPlaying());
    for (int i = 0; i < 15; ++i) engine.Frame(1.0 / 60.0);
    // 15 frames are 0.25 s, half of the clip's 0.5 s, hence half of its -100 degrees.
    EXPECT_NEAR(Yaw(backDoor->transform), -50.0f, 0.5f);
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60.0);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(Yaw(backDoor->transform), -100.0f, 0.01f);

    std::vector<std::string> lines;
    // The sink writes into a local vector, so the old one is put back before that vector goes
    // away.
    LogSink old = SetLogSink([&](LogLevel, const std::string& m) { lines.push_back(m); });
    anim->Play("slam");
    anim->Play("slam");
    SetLogSink(old);
    EXPECT_EQ(lines.size(), 1u);
    // A request is recorded even when its clip is missing, so both slams are listed although only
    // the first was logged.
    EXPECT_EQ(anim->plays, (std::vector<std::string>{"open", "slam", "slam"}));
    EXPECT_NEAR(Yaw(backDoor->transform), -100.0f, 0.01f);
}

}  // namespace
}  // namespace nl
