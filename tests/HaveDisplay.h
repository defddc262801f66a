#pragma once
// Whether a display is there to open a window on (the window tests skip without one).
#include <cstdlib>

namespace nl::test {

inline bool HaveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace nl::test
