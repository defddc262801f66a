#pragma once
// The roof ("10SchoolRoof"): the fence doors and their creatures, the electrical panel that
// unlocks the hut, Jane's cut scene, the choice and both endings with their end screen.
namespace nl {

class Scene;

class RoofScene {
public:
    static void Build(Scene& scene);
};

}  // namespace nl
