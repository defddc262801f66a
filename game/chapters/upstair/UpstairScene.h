#pragma once
// The upper floor "8SchoolUstKat 1": its level (game/chapters/school/upstair/level.txt)
// and the wiring of UpstairScript, the dial padlock, the apparitions, the pickups, the
// medkit, the pages and the hints.
namespace nl {

class Scene;

struct UpstairScene {
    static void Build(Scene& scene);
};

}  // namespace nl
