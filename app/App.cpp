#include "app/App.h"

#include <cstdio>

namespace nl {
int RunApp(int, char**) {
    std::puts("nightlatch: not yet");
    return 0;
}
}  // namespace nl
