#pragma once
// The registry of the game's clips by name: Clips::Get("door_open"). A clip is made once,
// the first time it is asked for, and lives until the program ends, so voices and sources
// may keep pointers to it.
//
// Making a clip takes up to tens of milliseconds, so the game starts MakeInBackground as
// it opens: worker threads make every installed clip, and a scene that loads meanwhile
// takes the clips that are ready, waits for one the worker is making and makes the rest
// itself. The same name gives the same samples whichever thread made it.
#include <string_view>

namespace nl {

struct AudioClip;

class Clips {
public:
    // Unknown names give null and one log line per name.
    static const AudioClip* Get(std::string_view name);
    // Makes every installed clip now, on this thread.
    static void BuildAll();
    // Starts the workers (once; later calls do nothing). They stop, unfinished, when the
    // program ends.
    static void MakeInBackground();
    // Milliseconds that Get has spent making clips on the calling threads (not the
    // worker's): what loading paid for sounds.
    static double MakingMsOnCallers();
};

}  // namespace nl
