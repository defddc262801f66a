// Input through the real window: SDL events, as a keyboard and a mouse send them, reach
// the game through the window's event loop (SdlWindow, InputMapper, Input) and the HUD's
// key bindings. Needs a display: CTest's window.smoke runs these under xvfb-run.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/Options.h"
#include "app/Windowed.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/HaveDisplay.h"
#include "game/prefabs/HudKeys.h"

namespace nl {
namespace {

namespace fs = std::filesystem;

using test::HaveDisplay;

// What the room saw, frame by frame.
struct Seen {
    int clicks = 0;
    int tabDowns = 0;
    int eDowns = 0;
    int frames = 0;
};
Seen gSeen;

// Each frame, on its frame number, pushes the events `script` gives into SDL's queue: the
// window reads them at the start of the next frame, as it does a real device's.
struct EventScript : Behaviour {
    std::function<void(int frame, Engine&)> script;
    int frame = 0;
    void Update() override {
        ++frame;
        ++gSeen.frames;
        if (input().GetKeyDown(Key::Tab)) ++gSeen.tabDowns;
        if (input().GetKeyDown(Key::E)) ++gSeen.eDowns;
        if (script) script(frame, engine());
    }
};

void PushKey(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}

void PushMouse(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// A room with a camera and one big button in the middle of the screen, which Tab clicks
// (the HUD's key binding, as the question-mark button has it).
void RunRoom(std::function<void(int, Engine&)> script, int frames) {
    gSeen = {};
    fs::path dir = fs::temp_directory_path() / ("nl-window-input-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    Options o;
    o.screenshotFile = (dir / "shot.png").string();
    o.screenshotFrame = frames;
    o.width = 320;
    o.height = 180;
    o.dataDir = (dir / "data").string();
    o.fresh = true;
    o.startScene = "input room";
    WindowHooks hooks([script](SceneManager& m) {
        m.Register("input room", [script](Scene& s) {
            s.CreateObject("Camera")->AddComponent<Camera>();
            GameObject* canvas = s.CreateObject("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<RectTransform>()->Stretch();
            GameObject* button = s.CreateObject("Button", canvas);
            button->AddComponent<RectTransform>()->Place(0.5f, 0.5f, 0, 0, 600, 400);
            button->AddComponent<Image>();
            button->AddComponent<Button>()->onClick = [] { ++gSeen.clicks; };
            auto* keys = canvas->AddComponent<HudKeys>();
            keys->bindings = {{Key::Tab, GamepadButton::Back, {button}}};
            s.CreateObject("Script")->AddComponent<EventScript>()->script = script;
        });
    });
    ASSERT_EQ(RunWindowed(o, hooks), 0);
    fs::remove_all(dir);
}

TEST(WindowSmoke, AKeyTappedWithinOneFrameStillPressesItsButton) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    RunRoom(
        [](int frame, Engine&) {
            if (frame == 3) {
                // A 12 ms tap: both events land before the next frame reads them.
                PushKey(SDL_SCANCODE_TAB, true);
                PushKey(SDL_SCANCODE_TAB, false);
                PushKey(SDL_SCANCODE_E, true);
                PushKey(SDL_SCANCODE_E, false);
            }
        },
        12);
    EXPECT_GE(gSeen.frames, 10);
    EXPECT_EQ(gSeen.tabDowns, 1);
    EXPECT_EQ(gSeen.eDowns, 1);
    EXPECT_EQ(gSeen.clicks, 1) << "Tab's tap did not click the button bound to it";
}

TEST(WindowSmoke, ARightClickWhilePausedLeavesTheMouseToTheMenuButtons) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    bool capturedAfterResume = false;
    RunRoom(
        [&capturedAfterResume](int frame, Engine& engine) {
            if (frame == 2) engine.time.timeScale = 0;  // paused, as the pause menu does
            if (frame == 4) {
                PushMouse(SDL_BUTTON_RIGHT, true, 160, 90);
                PushMouse(SDL_BUTTON_RIGHT, false, 160, 90);
            }
            if (frame == 6) {
                PushMouse(SDL_BUTTON_LEFT, true, 160, 90);
                PushMouse(SDL_BUTTON_LEFT, false, 160, 90);
            }
            // Back in the game the right button captures the mouse for looking again.
            if (frame == 9) {
                EXPECT_FALSE(engine.input.mouseCaptured);
                engine.time.timeScale = 1;
            }
            if (frame == 10) PushMouse(SDL_BUTTON_RIGHT, true, 160, 90);
            if (frame == 13) capturedAfterResume = engine.input.mouseCaptured;
        },
        16);
    EXPECT_EQ(gSeen.clicks, 1) << "the paused menu's button did not answer the left click";
    EXPECT_TRUE(capturedAfterResume);
}

}  // namespace
}  // namespace nl
