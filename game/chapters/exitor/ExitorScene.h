#pragma once
// Builds "2SchoolExitor": the yard at night on the school's ground plan, its doors and
// gate, Milena, the back door's keypad, the save point, the pages, the yard's creatures,
// the footage's overlays and Carl, and the give-up ending's credits, wired to Exitor and
// ExitorCamera.

namespace nl {

class Scene;

class ExitorScene {
public:
    static void Build(Scene& scene);
};

}  // namespace nl
