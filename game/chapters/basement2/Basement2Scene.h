#pragma once
// Builds the second basement "6Basement2": its level, the chapter's behaviour with its
// buttons, zones, cut scenes, ghosts and Carl, the generator, the pickups and the pages.

namespace nl {

class Scene;

struct Basement2Scene {
    static void Build(Scene& scene);
};

}  // namespace nl
