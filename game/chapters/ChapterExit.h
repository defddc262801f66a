#pragma once
// A way out of a chapter as a row: `before` seconds after the press the loading panel shows
// and the door's sound plays (with what `atPanel` hides then), `settle` seconds later the
// exit's fields are set and its stores switched on to commit them (`commit`), and `hold`
// seconds after that the next chapter's scene loads.
//
//     owner->StartRoutine(Leave(*owner, {Chapter::Vent, 0.1, 1.0, nullptr, [this] { ... }},
//                               LoadingPanel, sesKaynak), "VentIe");
#include <functional>

#include "engine/core/Routine.h"
#include "game/ChapterTable.h"

namespace nl {

class AudioClip;
class AudioSource;
class Behaviour;
class GameObject;

struct ChapterExit {
    Chapter to;
    double before = 0.1;  // from the press to the loading panel
    double hold = 1.0;    // from the panel and the commit to the load
    const AudioClip* sound = nullptr;  // played as the panel shows (none: silent)
    std::function<void()> commit;      // sets the exit's fields and switches its stores on
    double settle = 0;                 // from the panel to the commit
    std::function<void()> atPanel;     // what goes as the panel shows (the door's button, ...)
};

// The exit's routine; `owner` runs it and loads the scene.
Routine Leave(Behaviour& owner, ChapterExit exit, GameObject* loadingPanel, AudioSource* source);

}  // namespace nl
