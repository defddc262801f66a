// The first-person controls in the test room, driven through the fingers, keys and sticks a
// player has: footsteps and walking animations by the stick, surface zones, the camera
// tilt limit, crouching, and look turns that do not depend on the frame rate.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/HudPrefab.h"
#include "game/shell/MouseSensivity.h"
#include "tests/PlayerRoom.h"

namespace nl {
namespace {

using test::PlayerRoom;

struct Steps {
    bool asphalt, water, sun;
};
Steps StepsOf(PlayerRoom& r) { return {r.Shown("FootStepAsphalt"), r.Shown("FootStepWater"), r.Shown("FootStep3")}; }

TEST(Controls, FootstepsFollowTheStickForwardAmount) {
    PlayerRoom r;
    r.Seconds(1);
    auto* crosshair = r.Get<Animator>("Crosshair");
    auto* gun = r.Get<Animator>("Guns");
    struct Step {
        const char* what;
        float stick;  // forward push; < 0 lets go
        bool walking;
    } steps[] = {
        {"slight push from rest", 0.027f, false},  // 0.2 units/s: inside the dead band
        {"full forward", 1.0f, true},
        {"slight push while walking", 0.027f, true},  // the band changes nothing
        {"released", -1, false},
        {"backwards", -0.5f, true},  // any backward amount walks
        {"released again", -1, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.stick < 0 && s.stick != -0.5f)
            r.LetGoStick();
        else
            r.Stick(0, s.stick);
        r.Frames(4);
        EXPECT_EQ(r.Shown("FootStepAsphalt"), s.walking);
        EXPECT_FALSE(r.Shown("FootStepWater"));
        EXPECT_FALSE(r.Shown("FootStep3"));
        EXPECT_EQ(crosshair->GetBool("hizch"), s.walking);
        EXPECT_EQ(gun->GetBool("hiz2"), s.walking);
    }
}

// A cut scene switches the body off mid-stride: it stands still, so it falls silent, and
// walks on audibly once it is switched on again.
TEST(Controls, AFrozenBodyFallsSilentAndWalksOnWhenFreed) {
    PlayerRoom r;
    r.Seconds(1);
    auto* crosshair = r.Get<Animator>("Crosshair");
    auto* gun = r.Get<Animator>("Guns");
    r.Stick(0, 1);
    r.Frames(4);
    ASSERT_TRUE(r.Shown("FootStepAsphalt"));
    r.cc().enabled = false;
    r.Frames(4);
    EXPECT_FALSE(r.Shown("FootStepAsphalt"));
    EXPECT_FALSE(r.Shown("FootStepWater"));
    EXPECT_FALSE(r.Shown("FootStep3"));
    EXPECT_FALSE(crosshair->GetBool("hizch"));
    EXPECT_FALSE(gun->GetBool("hiz2"));
    r.cc().enabled = true;
    r.Frames(4);
    EXPECT_TRUE(r.Shown("FootStepAsphalt"));
    EXPECT_TRUE(gun->GetBool("hiz2"));
}

TEST(Controls, FullForwardWalksAtWalkingSpeedAndSidewaysAloneIsSilent) {
    PlayerRoom r;
    r.Seconds(1);
    glm::vec3 start = r.body().position();
    r.Stick(0, 1);
    r.Seconds(1);
    // Through the doorway, straight on: a second at 7.5 units per second (less the
    // physics step it takes to pick the stick up).
    EXPECT_NEAR(r.body().position().z - start.z, 7.5f, 0.2f);
    EXPECT_NEAR(r.body().position().x, start.x, 0.01f);
    r.Stick(1, 0);
    r.Frames(20);
    EXPECT_FALSE(r.Shown("FootStepAsphalt"));
    EXPECT_GT(r.body().position().x, start.x + 1.0f);
}

TEST(Controls, SurfaceZonesPickTheFootstepLoop) {
    struct Case {
        const char* zone;
        glm::vec3 edge;  // just inside the zone's south edge
        Steps walking;
    } cases[] = {
        {"Sun", {-5, 0, -5.3f}, {false, false, true}},
        {"water", {5, 0, -5.3f}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        PlayerRoom r;
        r.Seconds(1);
        r.Teleport(c.edge);
        r.Frames(3);
        r.Stick(0, 1);
        r.Frames(10);  // about a metre into the patch
        Steps s = StepsOf(r);
        EXPECT_EQ(s.asphalt, c.walking.asphalt);
        EXPECT_EQ(s.water, c.walking.water);
        EXPECT_EQ(s.sun, c.walking.sun);
        r.LetGoStick();
        r.Frames(4);
        s = StepsOf(r);
        EXPECT_FALSE(s.asphalt || s.water || s.sun);
        // Off the patch the ground is plain again.
        r.Teleport({0, 0, -5});
        r.Frames(3);
        r.Stick(0, 1);
        r.Frames(4);
        s = StepsOf(r);
        EXPECT_TRUE(s.asphalt);
        EXPECT_FALSE(s.water || s.sun);
    }
}

TEST(Controls, CameraTiltStopsAtTheLimitHoweverFarTheDrag) {
    PlayerRoom r;
    r.Seconds(1);
    Transform& cam = r.Obj("PlayerCamera")->transform;
    r.Drag({0, 3000}, 30);  // far up
    EXPECT_FLOAT_EQ(r.cc().rotationX, -45.0f);
    EXPECT_NEAR(cam.localEulerAngles().x, -45.0f, 0.01f);
    EXPECT_GT(cam.forward().y, 0.7f);  // looking up
    r.Drag({0, -6000}, 30);  // far down
    EXPECT_FLOAT_EQ(r.cc().rotationX, 45.0f);
    EXPECT_NEAR(cam.localEulerAngles().x, 45.0f, 0.01f);
    r.Drag({0, 50}, 5);  // back up by 15 degrees at 0.3 per pixel
    EXPECT_NEAR(r.cc().rotationX, 30.0f, 1e-3f);
}

TEST(Controls, StandingUpGivesTheStandingSpeedNotTheFirstOnes) {
    PlayerRoom r;
    r.Seconds(1);
    r.cc().walkingSpeed = 5.0f;  // as a slow place would set it
    r.cc().runningSpeed = 9.0f;
    float eye = r.Obj("PlayerCamera")->transform.position().y;
    ASSERT_TRUE(r.Press("CrouchButton"));
    r.Seconds(0.5);
    EXPECT_TRUE(r.cc().Croch);
    EXPECT_EQ(r.cc().walkingSpeed, r.cc().crochSpeed);
    EXPECT_EQ(r.cc().runningSpeed, r.cc().crochSpeed);
    EXPECT_EQ(r.Get<Image>("CrouchButton")->sprite, HudPrefab::kCrouchSprite);
    EXPECT_LT(r.Obj("PlayerCamera")->transform.position().y, eye - 0.3f);  // the body sank
    ASSERT_TRUE(r.Press("CrouchButton"));
    r.Seconds(0.2);
    EXPECT_FALSE(r.cc().Croch);
    EXPECT_EQ(r.cc().walkingSpeed, r.cc().wakeupSpeed);
    EXPECT_EQ(r.cc().runningSpeed, r.cc().wakeupSpeed);  // not 9, nor the first 11.5
    EXPECT_EQ(r.Get<Image>("CrouchButton")->sprite, HudPrefab::kStandSprite);
    EXPECT_NEAR(r.Obj("PlayerCamera")->transform.position().y, eye, 0.02f);
    // Running (left Shift) now goes at the standing speed too.
    glm::vec3 start = r.body().position();
    r.input().SetKey(Key::LeftShift, true);
    r.Stick(0, 1);
    r.Seconds(1);
    EXPECT_NEAR(r.body().position().z - start.z, r.cc().wakeupSpeed, 0.2f);
}

TEST(Controls, FallSpeedIsKeptAfterLanding) {
    PlayerRoom r;
    r.Seconds(1);
    r.Teleport({0, 2.5f, -5});
    r.Seconds(1.5);
    EXPECT_TRUE(r.mover().isGrounded());
    float fall = r.cc().moveDirection.y;
    EXPECT_LT(fall, -9.5f);  // 2.5 units at 20 units/s²: 10 units/s
    r.Seconds(0.5);
    EXPECT_EQ(r.cc().moveDirection.y, fall);
    EXPECT_NEAR(r.body().position().y, 1.0f, 0.05f);  // standing on the floor all the same
}

// A drag turns the body by pixels x sensitivity however the frames fall: each frame's
// distance is applied exactly once.
TEST(Controls, LookTurnDoesNotDependOnTheFrameRate) {
    for (double dt : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0}) {
        SCOPED_TRACE(dt);
        PlayerRoom r;
        r.Seconds(1);
        float before = r.Yaw();
        r.Drag({100, 0}, 7, dt);  // uneven steps of 14.3 px
        EXPECT_NEAR(r.Yaw() - before, 30.0f, 1e-3f);
        // Single-frame flicks.
        before = r.Yaw();
        for (int i = 0; i < 5; ++i) r.Drag({20, 0}, 1, dt);
        EXPECT_NEAR(r.Yaw() - before, 30.0f, 1e-3f);
    }
}

TEST(Controls, PausedTheViewStaysPut) {
    PlayerRoom r;
    r.Seconds(1);
    glm::vec2 at = r.LookStart();
    auto& ev = r.input().pointerEvents;
    ev.push_back({PlayerRoom::kFinger, PointerPhase::Down, at});
    r.Frames(1);
    ev.push_back({PlayerRoom::kFinger, PointerPhase::Move, at + glm::vec2(60, 0)});
    r.Frames(2);
    float yaw = r.Yaw();
    EXPECT_NEAR(yaw, 18.0f, 1e-3f);
    r.engine().time.timeScale = 0;  // paused mid-drag
    ev.push_back({PlayerRoom::kFinger, PointerPhase::Move, at + glm::vec2(260, 0)});
    r.Frames(30);
    EXPECT_NEAR(r.Yaw(), yaw, 1e-4f);
    r.engine().time.timeScale = 1;
    r.Frames(30);
    EXPECT_NEAR(r.Yaw(), yaw, 1e-4f);  // nothing was saved up for the resume
}

// The look finger is followed by its id: lifting the stick's thumb (which touched first)
// must not jerk the view.
TEST(Controls, LookFollowsItsOwnFingerWhenTheThumbLifts) {
    PlayerRoom r;
    r.Seconds(1);
    r.Stick(0, 0.01f);
    r.Frames(1);
    glm::vec2 at = r.LookStart();
    auto& ev = r.input().pointerEvents;
    ev.push_back({PlayerRoom::kFinger, PointerPhase::Down, at});
    r.Frames(1);
    float yaw = r.Yaw();
    r.LetGoStick();
    ev.push_back({PlayerRoom::kFinger, PointerPhase::Move, at + glm::vec2(50, 0)});
    r.Frames(1);
    ev.push_back({PlayerRoom::kFinger, PointerPhase::Move, at + glm::vec2(100, 0)});
    r.Frames(3);
    EXPECT_NEAR(r.Yaw() - yaw, 30.0f, 1e-3f);
}

// Keys, mouse and gamepad go through the same stick and look values as the fingers; the
// touch widgets hide while they are used and come back at the next touch.
TEST(Controls, KeyboardMouseAndGamepadDriveTheSameBody) {
    PlayerRoom r;
    r.Seconds(1);
    Input& in = r.input();
    in.lastDevice = InputDevice::Keyboard;
    in.leftStick = {0, 1};  // W
    glm::vec3 start = r.body().position();
    r.Seconds(1);
    EXPECT_NEAR(r.body().position().z - start.z, 7.5f, 0.2f);
    EXPECT_TRUE(r.Shown("FootStepAsphalt"));
    EXPECT_FALSE(r.Get<Image>("JoyStick")->enabled);
    EXPECT_FALSE(r.Get<Image>("Knob")->enabled);
    EXPECT_TRUE(r.Get<Image>("MedkitUseButton")->enabled);  // buttons stay
    in.leftStick = {0, 0};
    r.Frames(3);
    EXPECT_FALSE(r.Shown("FootStepAsphalt"));

    float yaw = r.Yaw();
    in.mouseDelta = {100, 0};
    r.Frames(3);
    EXPECT_NEAR(r.Yaw() - yaw, 30.0f, 1e-3f);
    in.lastDevice = InputDevice::Gamepad;
    yaw = r.Yaw();
    in.rightStick = {0.5f, 0};
    r.Seconds(1);  // 300 px a second at half tilt
    in.rightStick = {0, 0};
    r.Frames(2);
    EXPECT_NEAR(r.Yaw() - yaw, 90.0f, 1.0f);

    // A full-screen panel stops the keys as it stops a finger.
    r.Obj("GameOverPanel")->SetActive(true);
    start = r.body().position();
    in.leftStick = {0, 1};
    r.Seconds(0.5);
    EXPECT_NEAR(glm::distance(r.body().position(), start), 0.0f, 1e-3f);
    in.leftStick = {0, 0};
    r.Obj("GameOverPanel")->SetActive(false);

    in.lastDevice = InputDevice::Touch;
    r.Frames(1);
    EXPECT_TRUE(r.Get<Image>("JoyStick")->enabled);
    EXPECT_TRUE(r.Get<Image>("LookArea")->enabled);
}

TEST(Controls, SensitivityIsShownAndStoresGoQuietAfterHalfASecond) {
    PlayerRoom r;
    r.Frames(5);
    EXPECT_TRUE(r.apps().enabled);
    EXPECT_TRUE(r.pphs().enabled);
    r.Seconds(0.5);
    EXPECT_FALSE(r.apps().enabled);
    EXPECT_FALSE(r.pphs().enabled);
    EXPECT_FALSE(r.Shown("PauseGamePanel"));
    EXPECT_EQ(r.TextOf("SensivityText"), "0.3");
    EXPECT_EQ(r.engine().time.targetFrameRate, 60);
    // The label follows a new sensitivity, and takes the value back from anything that
    // wrote over it.
    ASSERT_NE(r.cc().mss, nullptr);
    r.cc().mss->SensivityPref = 0.45f;
    r.Frames(1);
    EXPECT_EQ(r.TextOf("SensivityText"), "0.45");
    r.cc().SensivityText->text = "?";
    r.Frames(1);
    EXPECT_EQ(r.TextOf("SensivityText"), "0.45");
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// Keys and gamepad buttons press the on-screen buttons that are shown, as a tap would.
TEST(Controls, KeysPressTheShownButtons) {
    test::PlayerRoom r;
    r.Seconds(1);
    Input& in = r.input();
    auto press = [&](Key k) {
        in.SetKey(k, true);
        r.Frames(1);
        in.SetKey(k, false);
        r.Frames(1);
    };
    press(Key::E);  // no action button shown: nothing happens
    EXPECT_FALSE(r.Shown("Lamp"));
    r.Teleport({4, 0, 3});
    r.Frames(3);
    ASSERT_TRUE(r.Shown("LampHand"));
    press(Key::E);
    EXPECT_TRUE(r.Shown("Lamp"));
    press(Key::C);
    EXPECT_TRUE(r.cc().Croch);
    in.SetButton(GamepadButton::B, true);
    r.Frames(1);
    in.SetButton(GamepadButton::B, false);
    r.Frames(1);
    EXPECT_FALSE(r.cc().Croch);
    press(Key::Escape);
    EXPECT_TRUE(r.Shown("PauseGamePanel"));
    EXPECT_EQ(r.engine().time.timeScale, 0);
}

}  // namespace
}  // namespace nl
