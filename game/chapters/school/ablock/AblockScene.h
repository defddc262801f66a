#pragma once
// Builds the Block A scene "3SchoolAblock": its level, the chapter behaviour Ablock with
// its action buttons, the keypad at the Block B door, the save point, the pages and the
// hint, the light and geometry zones with the scares.
namespace nl {

class Scene;

struct AblockScene {
    static void Build(Scene& scene);
};

}  // namespace nl
