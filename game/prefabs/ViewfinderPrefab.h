#pragma once
// The cameraman's viewfinder over the footage: thin corner brackets at the screen's very
// edges and a red recording dot with its letters under the pause button. It goes on a
// canvas under the HUD and keeps clear of every control, so health, pause and the hint
// button stay readable while the tape runs.
#include <string>

namespace nl {

class GameObject;
class Scene;

struct ViewfinderPrefab {
    // A full-screen group `name` under `canvas`, hidden; touches pass through it.
    static GameObject* Build(Scene& scene, GameObject* canvas, const std::string& name);
};

}  // namespace nl
