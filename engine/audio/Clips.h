#pragma once
// The registry of the game's clips by name: Clips::Get("door_open"). A clip is made the
// first time it is asked for (or all at once with BuildAll at start) and lives until the
// program ends, so voices and sources may keep pointers to it.
#include <string_view>

namespace nl {

struct AudioClip;

class Clips {
public:
    // Unknown names give null and one log line per name.
    static const AudioClip* Get(std::string_view name);
    static void BuildAll();
};

}  // namespace nl
