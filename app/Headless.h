#pragma once
#include "app/Options.h"

namespace nl {
// Runs the real loop without a window at a fixed 1/60 s step: a play script if one is
// given, else the given number of frames. Returns the exit code.
int RunHeadless(const Options& options);
}  // namespace nl
