#include "game/prefabs/PrefabUi.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/CaptionLabel.h"
#include "game/text/Msg.h"

namespace nl {

GameObject* PrefabUi::Element(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay, float x,
                              float y, float w, float h) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(ax, ay, x, y, w, h);
    return o;
}

GameObject* PrefabUi::Fill(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject* o = scene.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

Image* PrefabUi::AddImage(GameObject* o, glm::vec4 color, const std::string& sprite) {
    auto* img = o->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Text* PrefabUi::AddText(GameObject* o, const std::string& text, float fontSize) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = glm::vec4(0.86f, 0.84f, 0.78f, 1.0f);
    return t;
}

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
    Text* t = AddText(c, caption ? std::string((*caption)[Lang::English]) : fixedCaption, 40.0f);
    if (caption) Translate(c, t, dns, *caption);
    return b;
}

namespace {

AudioClip MakeClick() {
    AudioClip c;
    c.name = "click";
    c.sampleRate = 22050;
    const int n = c.sampleRate * 30 / 1000;
    unsigned seed = 12345;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1103515245u + 12345u;
        float noise = float((seed >> 16) & 0x7fff) / 16383.5f - 1.0f;
        float env = std::exp(-float(i) / (n * 0.2f));
        float tone = std::sin(2.0f * 3.14159265f * 1800.0f * float(i) / c.sampleRate);
        c.samples.push_back(0.4f * env * (0.6f * tone + 0.4f * noise));
    }
    return c;
}

AudioClip MakeChime() {
    AudioClip c;
    c.name = "achievement";
    c.sampleRate = 22050;
    const int n = c.sampleRate * 7 / 10;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / c.sampleRate;
        float f = t < 0.18f ? 660.0f : 990.0f;  // a rising fifth
        float start = t < 0.18f ? 0.0f : 0.18f;
        float env = std::exp(-(t - start) * 5.0f) * std::min(1.0f, (t - start) * 200.0f);
        c.samples.push_back(0.35f * env * std::sin(2.0f * 3.14159265f * f * t));
    }
    return c;
}

}  // namespace

const AudioClip* PrefabUi::ClickClip() {
    static const AudioClip clip = MakeClick();
    return &clip;
}

const AudioClip* PrefabUi::ChimeClip() {
    static const AudioClip clip = MakeChime();
    return &clip;
}

}  // namespace nl
