#pragma once
// Builds "4SchoolBblock": the level on the school's plan, its five behaviours on the
// player's interaction collider and what they are wired to.
namespace nl {

class Scene;

class BBlockScene {
public:
    static void Build(Scene& scene);
};

}  // namespace nl
