#pragma once
// The nightmare ("7Nightmare"): the wake-up on the dream's roof, the fence door and the
// hut, Jane who vanishes, and Milena's shot, which wakes Saul in the second basement.
namespace nl {

class Scene;

class NightmareScene {
public:
    static void Build(Scene& scene);
};

}  // namespace nl
