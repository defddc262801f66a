#pragma once
// Window mode: the platform layer's real loop (SDL2 window, renderer, input).
#include <functional>

#include "app/Options.h"

namespace nl {

class SceneManager;

// Opens the window, runs the game until it quits and returns the process exit code:
// 0 normally, 1 when no window can be opened (no display: the message points to
// --headless) or a screenshot can't be written. `extraScenes` registers scenes after the
// game's own (tests add rooms of their own).
int RunWindowed(const Options& options, const std::function<void(SceneManager&)>& extraScenes = {});

}  // namespace nl
