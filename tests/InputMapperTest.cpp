// Device events to the engine's Input: pointers with ids, mouse capture for looking,
// sticks from keys and the gamepad, and the device used last.
#include <gtest/gtest.h>

#include "engine/platform/InputMapper.h"

namespace nl {
namespace {

struct Ev {
    int id;
    PointerPhase phase;
};
std::vector<Ev> Events(const Input& in) {
    std::vector<Ev> out;
    for (const PointerEvent& e : in.pointerEvents) out.push_back({e.id, e.phase});
    return out;
}
bool operator==(const Ev& a, const Ev& b) { return a.id == b.id && a.phase == b.phase; }
void PrintTo(const Ev& e, std::ostream* os) { *os << e.id << ":" << int(e.phase); }

TEST(InputMapper, TwoFingersAtOnceKeepTheirOwnIds) {
    InputMapper m;
    Input in;
    m.Finger(9001, PointerPhase::Down, {100, 500});  // joystick thumb
    m.Finger(4242, PointerPhase::Down, {1500, 400}); // look finger
    m.Finger(9001, PointerPhase::Move, {120, 480});
    m.Finger(4242, PointerPhase::Move, {1550, 400});
    m.Apply(in);
    EXPECT_EQ(Events(in), (std::vector<Ev>{{0, PointerPhase::Down}, {1, PointerPhase::Down}, {0, PointerPhase::Move},
                                           {1, PointerPhase::Move}}));
    EXPECT_EQ(in.pointerEvents[3].position, glm::vec2(1550, 400));
    EXPECT_EQ(in.lastDevice, InputDevice::Touch);
    in.EndFrame();

    // The first finger lifts; a new one takes the free id 0 while id 1 is still down.
    m.Finger(9001, PointerPhase::Up, {120, 480});
    m.Finger(7, PointerPhase::Down, {300, 300});
    m.Finger(4242, PointerPhase::Up, {1550, 400});
    m.Finger(555, PointerPhase::Up, {1, 1});  // never went down: dropped
    m.Apply(in);
    EXPECT_EQ(Events(in), (std::vector<Ev>{{0, PointerPhase::Up}, {0, PointerPhase::Down}, {1, PointerPhase::Up}}));
    EXPECT_EQ(m.fingersDown(), 1u);
}

TEST(InputMapper, MouseIsPointerMinusOneUntilCapturedForLooking) {
    InputMapper m;
    Input in;
    m.MouseMoved({10, 10}, {1, 1});  // hovering presses nothing
    m.MouseButton(1, true, {200, 100});
    m.MouseMoved({210, 100}, {10, 0});
    m.MouseButton(1, false, {210, 100});
    m.Apply(in);
    EXPECT_EQ(Events(in), (std::vector<Ev>{{-1, PointerPhase::Down}, {-1, PointerPhase::Move}, {-1, PointerPhase::Up}}));
    EXPECT_FALSE(in.mouseCaptured);
    EXPECT_EQ(in.mouseDelta, glm::vec2(0));
    EXPECT_EQ(in.lastDevice, InputDevice::Mouse);
    in.EndFrame();

    // Right button: captured; motion becomes look delta, clicks reach no UI element.
    m.MouseButton(1, true, {50, 50});
    m.MouseButton(3, true, {50, 50});  // ends the press in progress first
    m.MouseMoved({60, 50}, {10, -4});
    m.MouseMoved({65, 52}, {5, 2});
    m.MouseButton(1, true, {65, 52});
    m.MouseButton(1, false, {65, 52});
    m.Apply(in);
    EXPECT_TRUE(in.mouseCaptured);
    EXPECT_EQ(in.mouseDelta, glm::vec2(15, -2));
    EXPECT_EQ(Events(in), (std::vector<Ev>{{-1, PointerPhase::Down}, {-1, PointerPhase::Up}}));
    // The quick click while looking was a shot: this frame sees the trigger down, the next up.
    EXPECT_TRUE(in.GetKeyDown(Key::MouseLeft));
    in.EndFrame();
    m.Apply(in);
    EXPECT_TRUE(in.GetKeyUp(Key::MouseLeft));
    in.EndFrame();

    // While looking, the left button is the trigger: held, it is the key MouseLeft.
    m.MouseButton(1, true, {65, 52});
    m.Apply(in);
    EXPECT_TRUE(in.GetKeyDown(Key::MouseLeft));
    EXPECT_TRUE(Events(in).empty());
    in.EndFrame();
    m.Apply(in);
    EXPECT_TRUE(in.GetKey(Key::MouseLeft));
    in.EndFrame();
    m.MouseButton(1, false, {65, 52});
    m.Apply(in);
    EXPECT_TRUE(in.GetKeyUp(Key::MouseLeft));
    in.EndFrame();
    m.MouseButton(1, true, {65, 52});  // still held when the look lets go: released with it

    // Escape lets go (and still reaches the game as a key).
    m.KeyChanged(Key::Escape, true);
    m.Apply(in);
    EXPECT_FALSE(in.mouseCaptured);
    EXPECT_FALSE(in.GetKey(Key::MouseLeft));
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    in.EndFrame();
    m.MouseButton(3, true, {0, 0});
    m.MouseButton(3, true, {0, 0});  // right button again releases
    m.Apply(in);
    EXPECT_FALSE(in.mouseCaptured);
}

TEST(InputMapper, SticksFromKeysAndGamepad) {
    struct Case {
        std::vector<Key> keys;
        glm::vec2 pad;  // left stick as the device reports it (y down)
        glm::vec2 stick;
    };
    const float d = 0.70710678f;
    const Case cases[] = {
        {{Key::W}, {0, 0}, {0, 1}},
        {{Key::Down}, {0, 0}, {0, -1}},
        {{Key::W, Key::D}, {0, 0}, {d, d}},          // diagonal is not faster
        {{Key::A, Key::Left}, {0, 0}, {-1, 0}},      // both keys of a direction count once
        {{Key::A, Key::D}, {0, 0}, {0, 0}},
        {{}, {0.1f, -0.15f}, {0, 0}},                // inside the dead zone
        {{}, {0, -1}, {0, 1}},                       // stick up is forward
        {{}, {0.6f, 0}, {0.5f, 0}},                  // rescaled past the dead zone
        {{Key::S}, {0, -1}, {0, -1}},                // keys win over the stick
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        InputMapper m;
        Input in;
        for (Key key : cases[k].keys) m.KeyChanged(key, true);
        m.PadAxisMoved(PadAxis::LeftX, cases[k].pad.x);
        m.PadAxisMoved(PadAxis::LeftY, cases[k].pad.y);
        m.Apply(in);
        EXPECT_NEAR(in.leftStick.x, cases[k].stick.x, 1e-5) << "case " << k;
        EXPECT_NEAR(in.leftStick.y, cases[k].stick.y, 1e-5) << "case " << k;
    }
    InputMapper m;
    Input in;
    m.PadConnected(true);
    m.PadAxisMoved(PadAxis::RightX, 1.0f);
    m.PadAxisMoved(PadAxis::RightY, -1.0f);
    m.PadButtonChanged(GamepadButton::A, true);
    m.Apply(in);
    EXPECT_NEAR(in.rightStick.x, d, 1e-5);
    EXPECT_NEAR(in.rightStick.y, d, 1e-5);  // up is positive
    EXPECT_TRUE(in.GetButtonDown(GamepadButton::A));
    EXPECT_TRUE(in.gamepadConnected);
    EXPECT_EQ(in.lastDevice, InputDevice::Gamepad);
}

TEST(InputMapper, LastDeviceFollowsWhatWasUsed) {
    InputMapper m;
    Input in;
    m.PadAxisMoved(PadAxis::LeftX, 0.05f);  // a resting stick's noise changes nothing
    m.Apply(in);
    EXPECT_EQ(in.lastDevice, InputDevice::Touch);
    m.KeyChanged(Key::E, true);
    m.Apply(in);
    EXPECT_EQ(in.lastDevice, InputDevice::Keyboard);
    m.Finger(1, PointerPhase::Down, {5, 5});
    m.Apply(in);
    EXPECT_EQ(in.lastDevice, InputDevice::Touch);
    m.PadButtonChanged(GamepadButton::Start, true);
    m.Apply(in);
    EXPECT_EQ(in.lastDevice, InputDevice::Gamepad);
    // Moving the mouse is no choice of device (a hand brushing it while on the keys).
    m.KeyChanged(Key::W, true);
    m.MouseMoved({30, 30}, {4, 0});
    m.Apply(in);
    EXPECT_EQ(in.lastDevice, InputDevice::Keyboard);
    m.MouseButton(1, true, {30, 30});
    m.Apply(in);
    EXPECT_EQ(in.lastDevice, InputDevice::Mouse);
}

TEST(InputMapper, APressLetGoWithinOneFrameStillCounts) {
    // Down and up between two frames: that frame sees a key-down, the next a key-up.
    InputMapper m;
    Input in;
    m.KeyChanged(Key::Tab, true);
    m.KeyChanged(Key::Tab, false);
    m.PadButtonChanged(GamepadButton::A, true);
    m.PadButtonChanged(GamepadButton::A, false);
    m.Apply(in);
    EXPECT_TRUE(in.GetKeyDown(Key::Tab));
    EXPECT_TRUE(in.GetButtonDown(GamepadButton::A));
    in.EndFrame();
    m.Apply(in);
    EXPECT_TRUE(in.GetKeyUp(Key::Tab));
    EXPECT_FALSE(in.GetButton(GamepadButton::A));
    in.EndFrame();
    m.Apply(in);
    EXPECT_FALSE(in.GetKey(Key::Tab));
    EXPECT_FALSE(in.GetKeyUp(Key::Tab));
}

TEST(InputMapper, WhileTheLookIsNotAllowedTheRightButtonLeavesTheMouseToTheMenus) {
    InputMapper m;
    Input in;
    m.MouseButton(3, true, {9, 9});
    m.Apply(in);
    EXPECT_TRUE(in.mouseCaptured);
    in.EndFrame();
    m.SetLookAllowed(false);  // paused: a capture ends
    m.Apply(in);
    EXPECT_FALSE(in.mouseCaptured);
    in.EndFrame();
    m.MouseButton(3, true, {9, 9});
    m.MouseButton(3, false, {9, 9});
    m.MouseButton(1, true, {40, 30});
    m.MouseButton(1, false, {40, 30});
    m.Apply(in);
    EXPECT_FALSE(in.mouseCaptured);
    EXPECT_EQ(Events(in), (std::vector<Ev>{{-1, PointerPhase::Down}, {-1, PointerPhase::Up}}));
    in.EndFrame();
    m.SetLookAllowed(true);
    m.MouseButton(3, true, {9, 9});
    m.Apply(in);
    EXPECT_TRUE(in.mouseCaptured);
}

TEST(InputMapper, LosingFocusLetsGoOfEverything) {
    InputMapper m;
    Input in;
    m.KeyChanged(Key::W, true);
    m.Finger(3, PointerPhase::Down, {5, 5});
    m.MouseButton(1, true, {9, 9});
    m.MouseButton(3, true, {9, 9});
    m.Apply(in);
    in.EndFrame();
    m.FocusLost();
    m.Apply(in);
    EXPECT_FALSE(in.GetKey(Key::W));
    EXPECT_EQ(in.leftStick, glm::vec2(0));
    EXPECT_FALSE(in.mouseCaptured);
    EXPECT_EQ(Events(in), (std::vector<Ev>{{0, PointerPhase::Up}}));
    EXPECT_EQ(m.fingersDown(), 0u);
}

}  // namespace
}  // namespace nl
