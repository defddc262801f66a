/*
 * Builds pieces of UI as scene objects and returns the part a caller may want to go on setting.
 * Element and Fill create an object with its RectTransform; AddImage and AddText put one graphic
 * on an object that already exists, and Label and AddButton chain these steps. AddButton leaves
 * its picture as the button's targetGraphic and its text on a child, which is where DrawAsPicture
 * looks for the two.
 */
#include "game/prefabs/PrefabUi.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Clips.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/CaptionLabel.h"
#include "game/text/Msg.h"

namespace nl {

// The offset places the centre, not a corner: anchor (1, 0) with x = -230 and w = 30 covers 245 to
// 215 units in from the parent's right edge.
GameObject* PrefabUi::Element(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay, float x,
                              float y, float w, float h) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(ax, ay, x, y, w, h);
    return o;
}

GameObject* PrefabUi::MakeCanvas(Scene& scene, const std::string& name, int layer) {
    GameObject* o = scene.CreateObject(name);
    o->AddComponent<Canvas>()->sortOrder = layer;
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

GameObject* PrefabUi::Element(Scene& scene, const std::string& name, GameObject* parent, UiPlace at) {
    return Element(scene, name, parent, at.ax, at.ay, at.x, at.y, at.w, at.h);
}

GameObject* PrefabUi::Fill(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

Image* PrefabUi::AddImage(GameObject* o, glm::vec4 color, const std::string& sprite, bool takesPointers) {
    auto* img = o->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    img->raycastTarget = takesPointers;
    return img;
}

Text* PrefabUi::AddText(GameObject* o, const std::string& text, float fontSize, glm::vec4 color) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    return t;
}

Text* PrefabUi::Label(Scene& scene, const std::string& name, GameObject* parent, UiPlace at, const std::string& text,
                      float fontSize, glm::vec4 color) {
    return AddText(Element(scene, name, parent, at), text, fontSize, color);
}

// The component keeps the address of msg, so msg must outlive it; a temporary would leave the
// pointer dangling.
void PrefabUi::Translate(GameObject* o, Text* label, DilNumber* dns, const Msg& msg) {
    auto* c = o->AddComponent<CaptionLabel>();
    c->dns = dns;
    c->label = label;
    c->msg = &msg;
}

Button* PrefabUi::AddButton(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay, float x,
                            float y, float w, float h, DilNumber* dns, const Msg* caption,
                            const std::string& fixedCaption) {
    GameObject* o = Element(scene, name, parent, ax, ay, x, y, w, h);
    Image* bg = AddImage(o, glm::vec4(0.16f, 0.15f, 0.14f, 0.95f));
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = bg;
    GameObject* c = Fill(scene, "Caption", o);
    // With a caption the text starts in English and Translate then ties it to the language.
    // Without one, fixedCaption stays as given and dns goes unused.
    Text* t = AddText(c, caption ? std::string((*caption)[Lang::English]) : fixedCaption, 40.0f);
    if (caption) Translate(c, t, dns, *caption);
    return b;
}

void PrefabUi::DrawAsPicture(Button* button, const std::string& sprite) {
    if (!button) return;
    // A targetGraphic that is null or no Image fails the cast and stays as it is; the caption
    // below is emptied all the same.
    if (auto* img = dynamic_cast<Image*>(button->targetGraphic)) {
        img->sprite = sprite;
        img->color = glm::vec4(1.0f);
    }
    if (Text* t = button->gameObject->GetComponentInChildren<Text>()) t->text.clear();
}

const AudioClip* PrefabUi::ClickClip() { return Clips::Get("click"); }

const AudioClip* PrefabUi::ChimeClip() { return Clips::Get("achievement"); }

}  // namespace nl
