#pragma once
// Small helpers for authoring UI trees: canvases, panels, labels and buttons laid out in
// canvas units (1920x1080 landscape reference).
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Graphic.h"

namespace nl {

class Button;
class GameObject;
class Scene;

struct UiPlace {
    float ax = 0.5f, ay = 0.5f;  // anchor in the parent (0..1, y down)
    float x = 0, y = 0;          // offset of the centre from the anchor
    float w = 100, h = 100;      // size
};

class UiKit {
public:
    // Palette of the game's menus: near-black panels, grey buttons, pale text, blood red.
    static constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.78f};
    static constexpr glm::vec4 kPanel{0.07f, 0.07f, 0.08f, 0.97f};
    static constexpr glm::vec4 kButton{0.15f, 0.15f, 0.17f, 0.94f};
    static constexpr glm::vec4 kText{0.86f, 0.85f, 0.82f, 1.0f};
    static constexpr glm::vec4 kAccent{0.72f, 0.07f, 0.07f, 1.0f};

    static GameObject* MakeCanvas(Scene& scene, const std::string& name, int sortOrder);
    // An empty element filling its parent (a group that shows and hides together).
    static GameObject* Group(Scene& scene, GameObject* parent, const std::string& name);
    // A coloured rectangle filling its parent; it takes pointers unless told otherwise.
    static GameObject* FullPanel(Scene& scene, GameObject* parent, const std::string& name, glm::vec4 color,
                                 bool blocksPointers = true);
    static GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, UiPlace at, glm::vec4 color);
    static Text* Label(Scene& scene, GameObject* parent, const std::string& name, const std::string& text, UiPlace at,
                       float fontSize, glm::vec4 color = kText, TextAlign align = TextAlign::MiddleCenter);
    // A button with its label as a child element named labelName.
    static Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, UiPlace at,
                              const std::string& labelName, const std::string& labelText, float fontSize,
                              glm::vec4 color = kButton);
};

}  // namespace nl
