#pragma once
// The basement ("5Basement"): the stairs down from the yard, the corridor door, the password
// corridor with its five numbered cells and the computer that opens them, the cabinet key,
// the vent room, the save point, the creatures, and the ways out to the yard, the vent and
// the second basement.
namespace nl {

class Scene;

class BasementScene {
public:
    static void Build(Scene& scene);
};

}  // namespace nl
