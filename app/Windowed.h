#pragma once
// Window mode: the platform layer's real loop (SDL2 window, renderer, input).
#include <functional>
#include <type_traits>
#include <utility>

#include "app/Options.h"

namespace nl {

class Engine;
class SceneManager;

// For tests: rooms of their own, and a look at the engine at the screenshot frame.
struct WindowHooks {
    WindowHooks() = default;
    // RunWindowed(options, RegisterTestRooms): a scene registrar alone.
    template <class F>
        requires std::is_invocable_v<F, SceneManager&>
    WindowHooks(F registrar) : registerScenes(std::move(registrar)) {}

    std::function<void(SceneManager&)> registerScenes;  // after the game's own
    std::function<void(Engine&)> atScreenshot;          // just before the frame is saved
};

// Opens the window, runs the game until it quits and returns the process exit code:
// 0 normally, 1 when no window can be opened (no display: the message points to
// --headless) or a screenshot can't be written.
int RunWindowed(const Options& options, const WindowHooks& hooks = {});

}  // namespace nl
