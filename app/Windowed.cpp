#include "app/Windowed.h"

#include <cstdio>

namespace nl {

int RunWindowed(const Options&) {
    std::fprintf(stderr, "nightlatch: this build has no window mode; run with --headless\n");
    return 2;
}

}  // namespace nl
