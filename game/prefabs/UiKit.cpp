/*
 * Builds UI objects in layers: a helper creates an object, gives it a RectTransform and then its
 * graphic. The bigger helpers call the smaller ones, so FullPanel starts from Group, and
 * MakeButton from Box and Label. A tree starts with MakeCanvas, whose result can serve as the
 * parent of the rest. Nothing is kept here between calls.
 */
#include "game/prefabs/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nl {

static RectTransform* Placed(GameObject* o, UiPlace at) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(at.ax, at.ay, at.x, at.y, at.w, at.h);
    return rt;
}

GameObject* UiKit::MakeCanvas(Scene& scene, const std::string& name, int sortOrder) {
    scene.System<UISystem>();  // the scene's UI event system, so touches reach the buttons
    GameObject* o = scene.CreateObject(name);
    auto* c = o->AddComponent<Canvas>();
    c->sortOrder = sortOrder;
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

GameObject* UiKit::Group(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

GameObject* UiKit::FullPanel(Scene& scene, GameObject* parent, const std::string& name, glm::vec4 color,
                             bool blocksPointers) {
    GameObject* o = Group(scene, parent, name);
    auto* img = o->AddComponent<Image>();
    img->color = color;
    // With this on, the panel takes pointers over its whole area, so what lies beneath does not
    // get them.
    img->raycastTarget = blocksPointers;
    return o;
}

GameObject* UiKit::Box(Scene& scene, GameObject* parent, const std::string& name, UiPlace at, glm::vec4 color) {
    GameObject* o = scene.CreateObject(name, parent);
    Placed(o, at);
    o->AddComponent<Image>()->color = color;
    return o;
}

Text* UiKit::Label(Scene& scene, GameObject* parent, const std::string& name, const std::string& text, UiPlace at,
                   float fontSize, glm::vec4 color, TextAlign align) {
    GameObject* o = scene.CreateObject(name, parent);
    Placed(o, at);
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

// The label is centred and gives up 12 units at each side and 6 at top and bottom: a 300 by 80
// button gets a 276 by 68 label.
Button* UiKit::MakeButton(Scene& scene, GameObject* parent, const std::string& name, UiPlace at,
                          const std::string& labelName, const std::string& labelText, float fontSize, glm::vec4 color) {
    GameObject* o = Box(scene, parent, name, at, color);
    auto* b = o->AddComponent<Button>();
    // Box has already added this Image, so it must run before the Button looks for it.
    b->targetGraphic = o->GetComponent<Image>();
    // The label fills the button, a little inset.
    Label(scene, o, labelName, labelText, UiPlace{0.5f, 0.5f, 0, 0, at.w - 24, at.h - 12}, fontSize);
    return b;
}

}  // namespace nl
