#pragma once
// The vent ("9Vent"): the crawl through the shaft from the basement's vent room, the
// ghosts, the horror girl, the way back while it is open, and the fall through the grate
// into the nightmare.
namespace nl {

class Scene;

class VentScene {
public:
    static void Build(Scene& scene);
};

}  // namespace nl
