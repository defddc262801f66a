/*
 * Picks the per-user data folder from the environment. A variable set to an empty string counts as
 * unset, so the next choice is tried.
 */
#include "engine/core/Platform.h"

#include <cstdlib>

namespace nl {

std::string UserDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/nightlatch";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/nightlatch";
    return "nightlatch-data";
}

std::string HeadlessPlatform::DefaultDataDir() const { return UserDataDir(); }

}  // namespace nl
