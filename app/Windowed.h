#pragma once
// Window mode: the platform layer's real loop (SDL2 window, renderer, input, sound).
#include "app/Options.h"

namespace nl {
// Returns the process exit code.
int RunWindowed(const Options& options);
}  // namespace nl
