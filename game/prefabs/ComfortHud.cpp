#include "game/prefabs/ComfortHud.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace nl {

namespace {

constexpr float kGap = 20.0f;  // between the subtitle's plate and a control beside it

}  // namespace

void ComfortHud::Fade(GameObject* o, float opacity) {
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            g->color.a = alphas_[g].Next(g->color.a, [opacity](float a) { return a * opacity; });
}

void ComfortHud::ScaleChildren(GameObject* o, float scale, float opacity) {
    for (Transform* t : o->transform.children()) {
        GameObject* c = t->gameObject;
        if (auto* rt = c->GetComponent<RectTransform>())
            rt->sizeDelta = places_[rt].size.Next(rt->sizeDelta, [scale](glm::vec2 v) { return v * scale; });
        if (auto* text = c->GetComponent<Text>())
            text->fontSize = fonts_[text].Next(text->fontSize, [scale](float f) { return f * scale; });
        Fade(c, opacity);
        ScaleChildren(c, scale, opacity);
    }
}

void ComfortHud::ScaleControl(GameObject* root, float scale, bool mirror, float opacity) {
    if (!root) return;
    auto* rt = root->GetComponent<RectTransform>();
    if (!rt) return;
    Place& p = places_[rt];
    // The anchors mirror as a pair (a stretched area's span flips with them).
    p.anchorMin.Next(rt->anchorMin, [](glm::vec2 v) { return v; });
    p.anchorMax.Next(rt->anchorMax, [](glm::vec2 v) { return v; });
    const glm::vec2 lo = p.anchorMin.base, hi = p.anchorMax.base;
    rt->anchorMin = p.anchorMin.written = mirror ? glm::vec2(1.0f - hi.x, lo.y) : lo;
    rt->anchorMax = p.anchorMax.written = mirror ? glm::vec2(1.0f - lo.x, hi.y) : hi;
    rt->anchoredPosition = p.position.Next(rt->anchoredPosition, [scale, mirror](glm::vec2 v) {
        return glm::vec2(mirror ? -v.x : v.x, v.y) * scale;
    });
    rt->sizeDelta = p.size.Next(rt->sizeDelta, [scale](glm::vec2 v) { return v * scale; });
    if (auto* text = root->GetComponent<Text>())
        text->fontSize = fonts_[text].Next(text->fontSize, [scale](float f) { return f * scale; });
    Fade(root, opacity);
    ScaleChildren(root, scale, opacity);
}

void ComfortHud::LaySubtitle(const ComfortValues& v) {
    if (!subtitleBacking || !subtitle) return;
    auto* rt = subtitleBacking->GetComponent<RectTransform>();
    auto* canvas = gameObject->GetComponent<Canvas>();
    if (!rt || !canvas) return;
    const int size = std::clamp(v.subtitleSize, 0, 2);
    const glm::vec2 screen = canvas->SizeFor(engine().input.screenSize);
    const float height = kSubtitleHeight[size];
    const float bottom = screen.y - kLetterboxBar - kPlateClearance;
    const float top = bottom - height;
    // The free band between the controls beside the line: each of them, shown or not (a
    // reload button comes and goes with the revolver, and the line keeps its place), unless
    // the controls are hidden together (a cut scene).
    float left = 0.0f, right = screen.x;
    for (const auto* side : {&leftControls, &rightControls})
        for (GameObject* o : *side) {
            if (!o || (o->parent() && !o->parent()->activeInHierarchy())) continue;
            auto* crt = o->GetComponent<RectTransform>();
            if (!crt) continue;
            const Rect r = crt->CanvasRect();
            if (r.max.y <= top || r.min.y >= bottom) continue;
            if (r.center().x < screen.x * 0.5f)
                left = std::max(left, r.max.x);
            else
                right = std::min(right, r.min.x);
        }
    left += kGap;
    right -= kGap;
    // Held by both sides, as the controls are by theirs, so the band follows a change of
    // screen before the next frame lays it out again.
    const float leftMargin = left, rightMargin = std::max(0.0f, screen.x - right);
    rt->anchorMin = glm::vec2(0.0f, 1.0f);
    rt->anchorMax = glm::vec2(1.0f, 1.0f);
    rt->anchoredPosition = glm::vec2((leftMargin - rightMargin) * 0.5f, bottom - screen.y - height * 0.5f);
    rt->sizeDelta = glm::vec2(-(leftMargin + rightMargin), height);
    if (auto* lrt = subtitle->gameObject->GetComponent<RectTransform>()) lrt->Stretch(5);
    subtitle->fontSize = kSubtitleFont[size];
    subtitle->minFontSize = kSubtitleMinFont[size];
    subtitle->backdrop.a = float(std::clamp(v.subtitleBacking, 0, 100)) / 100.0f;
}

void ComfortHud::LateUpdate() {
    const ComfortValues v = ComfortValues::Read(settings());
    const float scale = kTouchScale[std::clamp(v.touchSize, 0, 2)];
    const float opacity = float(std::clamp(v.touchOpacity, ComfortPref::kOpacityBottom, 100)) / 100.0f;
    const bool mirror = v.leftHanded == 1;
    for (GameObject* o : leftControls) ScaleControl(o, scale, mirror, opacity);
    for (GameObject* o : rightControls) ScaleControl(o, scale, mirror, opacity);
    ScaleControl(actionLabel, scale, mirror, 1.0f);
    ScaleControl(lookArea, 1.0f, mirror, 1.0f);
    LaySubtitle(v);
}

}  // namespace nl
