// The vent and the nightmare, played headless: what the plays can't see from outside — the
// ghost's sound fading in, the torch failing, and the ways a stale or second press could
// replay a scene or leave twice.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/chapters/nightmare/Dream.h"
#include "game/chapters/vent/VentScript.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

using test::GameHarness;

// Into the scene, past its loading screen.
void Arrive(GameHarness& g, const char* scene) {
    g.Start(scene);
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
}

TEST(Vent, TheGhostsSoundFadesInAndTheTorchFailsOnlyOnceTheShaftTurnsStrange) {
    GameHarness g;
    Arrive(g, "9Vent");
    auto* fade = g.Get<AudioSource>("GhostFadeSound");
    Light* torch = g.Get<Light>("Flashlight");
    ASSERT_TRUE(fade && torch);
    const float steady = torch->intensity;
    float low = steady;
    for (int i = 0; i < 60; ++i) g.Frames(1), low = std::min(low, torch->intensity);
    EXPECT_FLOAT_EQ(low, steady) << "the torch flickers before anything has happened";
    EXPECT_FLOAT_EQ(fade->volume, 0.0f);

    ASSERT_TRUE(g.Walk("Door12"));
    // 0.3 s in the first step, then a step every 0.3 s: 0.1 .. 0.4, and 0.5 to stay.
    g.Run(0.45);
    EXPECT_NEAR(fade->volume, 0.1f, 1e-4f);
    g.Run(0.6);
    EXPECT_NEAR(fade->volume, 0.3f, 1e-4f);
    g.Run(0.6);
    EXPECT_NEAR(fade->volume, 0.5f, 1e-4f);
    low = steady;
    for (int i = 0; i < 180; ++i) g.Frames(1), low = std::min(low, torch->intensity);
    EXPECT_LT(low, steady * 0.7f) << "the torch never dipped after the ghost's sound began";
    g.Run(3);
    EXPECT_NEAR(fade->volume, 0.5f, 1e-4f);
}

// Once she shows, the horror girl comes at him along the shaft: she closes in while he
// stays, and follows him when he crawls on.
TEST(Vent, TheHorrorGirlComesAtThePlayerOnceSheShows) {
    GameHarness g;
    Arrive(g, "9Vent");
    GameObject* girl = g.Find("HorrorGirl");
    GameObject* player = g.Find("Player");
    ASSERT_TRUE(girl && player);
    const glm::vec3 start = girl->transform.position();
    g.Run(3);
    EXPECT_EQ(girl->transform.position(), start) << "she moves before she shows";
    ASSERT_TRUE(g.Walk("Door14"));
    ASSERT_TRUE(g.Shown("HorrorGirl"));
    auto apart = [&] {
        glm::vec3 d = girl->transform.position() - player->transform.position();
        return glm::length(glm::vec2(d.x, d.z));
    };
    const float first = apart();
    g.Run(3);
    EXPECT_LT(apart(), first - 1.2f) << "she comes at about 0.6 m/s";
    EXPECT_GT(g.Get<Animator>("HorrorGirl")->GetFloat("hiz"), 0.2f) << "her legs walk";
    // He crawls on north; she turns the corner after him and keeps at his back.
    ASSERT_TRUE(g.Walk("Door15"));
    g.Run(3);
    EXPECT_GT(girl->transform.position().z, 6.6f) << "she is round the corner, in the run north";
    EXPECT_LT(apart(), 1.0f);
}

TEST(Vent, OnceTheGirlHasShownUpNoPressLeadsBackAndTheFallLoadsTheDreamOnce) {
    GameHarness g;
    Arrive(g, "9Vent");
    auto* vent = g.Get<VentScript>("ActionCol");
    ASSERT_TRUE(vent);
    ASSERT_TRUE(g.Walk("Door14"));
    EXPECT_EQ(vent->ghostgirlint, 1);
    vent->VentExitVoid();  // a press that was already on its way
    g.Run(2);
    EXPECT_EQ(g.sceneName(), "9Vent");
    EXPECT_FALSE(g.Shown("LOadingPanelGO"));

    ASSERT_TRUE(g.Walk("Door16"));
    EXPECT_TRUE(vent->leaving());
    vent->VentExitVoid();  // nor while falling
    g.Run(1.7);
    EXPECT_EQ(g.sceneName(), "9Vent") << "the way back was taken in the middle of the fall";
    g.Run(6.5);
    EXPECT_EQ(g.sceneName(), "7Nightmare");
}

TEST(Dream, JanesCloseUpPlaysOneAtATimeAndAgainOnTheNextPress) {
    GameHarness g;
    Arrive(g, "7Nightmare");
    g.Run(12.2);
    ASSERT_TRUE(g.Walk("Door1"));
    ASSERT_TRUE(g.Press("FanceDoorHand"));
    ASSERT_TRUE(g.Walk("Door2"));
    ASSERT_TRUE(g.Press("KulubeDoorHand"));
    ASSERT_TRUE(g.Walk("Door24"));
    auto* dream = g.Get<Dream>("ActionCol");
    ASSERT_TRUE(dream);
    GameObject* cam = g.Find("JaneCheckCAM");
    ASSERT_TRUE(cam);
    ASSERT_TRUE(g.Press("JaneHand"));
    dream->JaneVoid();  // a second finger in the same moment
    g.Run(1.0);
    const glm::vec3 firstAt1s = cam->transform.localPosition;
    g.Run(5.2);
    EXPECT_FALSE(g.Shown("Jane1"));
    g.Run(7.2);  // the close-up is over, Milena and the second Jane are there
    EXPECT_TRUE(g.Shown("Milena1"));
    EXPECT_FALSE(g.Shown("JaneCheckCAM"));
    EXPECT_TRUE(g.Shown("JaneHand")) << "her button is gone after the first close-up";
    ASSERT_TRUE(g.Press("JaneHand"));
    g.Run(1.0);
    EXPECT_TRUE(g.Shown("JaneCheckCAM")) << "a second press does not replay the close-up";
    EXPECT_LT(glm::distance(cam->transform.localPosition, firstAt1s), 0.01f) << "the push-in does not start again";
    EXPECT_FALSE(g.Shown("JoyStick"));
    g.Run(12.3);
    EXPECT_FALSE(g.Shown("JaneCheckCAM"));
    EXPECT_TRUE(g.Shown("ZoneDoor3"));
    EXPECT_TRUE(g.Shown("JoyStick"));
}

}  // namespace
}  // namespace nl
