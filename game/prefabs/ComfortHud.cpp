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

namespace {

TextAlign Mirrored(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft: return TextAlign::UpperRight;
        case TextAlign::UpperRight: return TextAlign::UpperLeft;
        case TextAlign::MiddleLeft: return TextAlign::MiddleRight;
        case TextAlign::MiddleRight: return TextAlign::MiddleLeft;
        case TextAlign::LowerLeft: return TextAlign::LowerRight;
        case TextAlign::LowerRight: return TextAlign::LowerLeft;
        default: return a;
    }
}

}  // namespace

void ComfortHud::Lay(GameObject* o, const Look& look, float scale, float opacity, bool root) {
    const bool control = std::find(leftControls.begin(), leftControls.end(), o) != leftControls.end() ||
                         std::find(rightControls.begin(), rightControls.end(), o) != rightControls.end();
    const bool label = o == actionLabel;
    if (control || label) {
        scale = look.scale;
        opacity = control ? look.opacity : 1.0f;
        root = true;
    }
    if (auto* rt = o->GetComponent<RectTransform>()) {
        Place& p = places_[rt];
        const Place::Box now{rt->anchorMin, rt->anchorMax, rt->anchoredPosition, rt->sizeDelta};
        if (!p.known || !(now == p.written)) p.base = now;
        p.known = true;
        Place::Box b = p.base;
        if (look.mirror) {
            b = {glm::vec2(1.0f - p.base.anchorMax.x, p.base.anchorMin.y),
                 glm::vec2(1.0f - p.base.anchorMin.x, p.base.anchorMax.y),
                 glm::vec2(-p.base.position.x, p.base.position.y), p.base.size};
        }
        // A corner's control keeps its distance from the corner in step with its size; the
        // action button and its caption, by the middle of the screen, keep their place.
        if (root && o != actionPlace && o != actionLabel) b.position *= scale;
        // The caption stays above the action button as the button grows.
        if (o == actionLabel && actionPlace)
            if (auto* art = actionPlace->GetComponent<RectTransform>(); art && places_.count(art)) {
                const float y0 = places_[art].base.position.y;
                b.position.y = y0 + (b.position.y - y0) * scale;
            }
        b.size *= scale;
        rt->anchorMin = b.anchorMin;
        rt->anchorMax = b.anchorMax;
        rt->anchoredPosition = b.position;
        rt->sizeDelta = b.size;
        p.written = b;
    }
    if (auto* text = o->GetComponent<Text>()) {
        text->fontSize = fonts_[text].Next(text->fontSize, [scale](float f) { return f * scale; });
        text->alignment = aligns_[text].Next(text->alignment,
                                             [&look](TextAlign a) { return look.mirror ? Mirrored(a) : a; });
    }
    Fade(o, opacity);
    // The stick places its own knob under the finger; the subtitle has a layout of its own.
    if (joyStick && o == joyStick) {
        for (Transform* t : o->transform.children()) {
            GameObject* c = t->gameObject;
            if (auto* rt = c->GetComponent<RectTransform>())
                rt->sizeDelta = places_[rt].size.Next(rt->sizeDelta, [scale](glm::vec2 v) { return v * scale; });
            Fade(c, opacity);
        }
        return;
    }
    for (Transform* t : o->transform.children()) {
        GameObject* c = t->gameObject;
        if (c == subtitleBacking) continue;
        Lay(c, look, scale, opacity, false);
    }
}

void ComfortHud::LaySubtitle(const ComfortValues& v) {
    if (!subtitleBacking || !subtitle) return;
    auto* rt = subtitleBacking->GetComponent<RectTransform>();
    auto* canvas = gameObject->GetComponent<Canvas>();
    if (!rt || !canvas) return;
    const int size = std::clamp(v.subtitleSize, 0, 2);
    const glm::vec2 screen = canvas->SizeFor(engine().input.screenSize);
    const float bottom = screen.y - kLetterboxBar - kPlateClearance;
    // The free band between the controls beside the line: each of them, shown or not (a
    // reload button comes and goes with the revolver, and the line keeps its place), unless
    // the controls are hidden together (a cut scene). Looked for at the usual height first.
    auto band = [&](float top, float* left, float* right) {
        *left = 0.0f;
        *right = screen.x;
        for (const auto* side : {&leftControls, &rightControls})
            for (GameObject* o : *side) {
                if (!o || (o->parent() && !o->parent()->activeInHierarchy())) continue;
                auto* crt = o->GetComponent<RectTransform>();
                if (!crt) continue;
                const Rect r = crt->CanvasRect();
                if (r.max.y <= top || r.min.y >= bottom) continue;
                if (r.center().x < screen.x * 0.5f)
                    *left = std::max(*left, r.max.x);
                else
                    *right = std::min(*right, r.min.x);
            }
        *left += kGap;
        *right -= kGap;
    };
    float left = 0.0f, right = screen.x;
    band(bottom - kSubtitleHeight[size], &left, &right);
    // A narrower band takes more lines: the large size grows upwards, as far as the action
    // button and its caption above it leave room, so its letters keep their size.
    float height = kSubtitleHeight[size];
    if (size == 2 && right - left < kLargeBandWidth) {
        float ceiling = 0.0f;
        for (GameObject* o : {actionPlace, actionLabel}) {
            auto* crt = o ? o->GetComponent<RectTransform>() : nullptr;
            if (!crt) continue;
            const Rect r = crt->CanvasRect();
            if (r.max.x > left && r.min.x < right && r.max.y < bottom) ceiling = std::max(ceiling, r.max.y + kGap);
        }
        const float wanted = height * kLargeBandWidth / std::max(1.0f, right - left);
        height = std::max(height, std::min(wanted, bottom - ceiling));
        band(bottom - height, &left, &right);  // controls higher up the sides narrow it again
    }
    // Held by both sides, as the controls are by theirs, so the band follows a change of
    // screen before the next frame lays it out again.
    const float leftMargin = left, rightMargin = std::max(0.0f, screen.x - right);
    const bool closeUp =
        std::any_of(closeUps.begin(), closeUps.end(), [](const std::function<bool()>& aimed) { return aimed && aimed(); });
    if (closeUp) height = std::min(height, kSubtitleHeight[1]);
    const float centre = closeUp ? kCloseUpTop + height * 0.5f : bottom - height * 0.5f;
    rt->anchorMin = glm::vec2(0.0f, 1.0f);
    rt->anchorMax = glm::vec2(1.0f, 1.0f);
    rt->anchoredPosition = glm::vec2((leftMargin - rightMargin) * 0.5f, centre - screen.y);
    rt->sizeDelta = glm::vec2(-(leftMargin + rightMargin), height);
    if (auto* lrt = subtitle->gameObject->GetComponent<RectTransform>()) lrt->Stretch(5);
    subtitle->fontSize = kSubtitleFont[size];
    subtitle->minFontSize = kSubtitleMinFont[size];
    subtitle->backdrop.a = float(std::clamp(v.subtitleBacking, 0, 100)) / 100.0f;
}

void ComfortHud::LateUpdate() {
    const ComfortValues v = ComfortValues::Read(settings());
    Look look;
    look.scale = kTouchScale[std::clamp(v.touchSize, 0, 2)];
    look.opacity = float(std::clamp(v.touchOpacity, ComfortPref::kOpacityBottom, 100)) / 100.0f;
    look.mirror = v.leftHanded == 1;
    for (Transform* t : gameObject->transform.children())
        if (t->gameObject != subtitleBacking) Lay(t->gameObject, look, 1.0f, 1.0f, false);
    KeepActionClear(look);
    LaySubtitle(v);
}

void ComfortHud::KeepActionClear(const Look& look) {
    auto* prt = actionPlace ? actionPlace->GetComponent<RectTransform>() : nullptr;
    if (!prt || look.scale <= 1.0f) return;
    // Larger buttons in the corner reach further up and in: the action button rises until
    // it is clear of the ones beneath it, and its caption goes with it.
    const Rect place = prt->CanvasRect();
    float top = place.max.y + kGap;
    for (GameObject* o : rightControls) {
        auto* rt = o && o != actionPlace ? o->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        const Rect r = rt->CanvasRect();
        if (r.max.x > place.min.x && r.min.x < place.max.x && r.center().y > place.center().y) top = std::min(top, r.min.y);
    }
    const float rise = place.max.y + kGap - top;
    if (rise > 0.0f) {
        prt->anchoredPosition.y -= rise;
        places_[prt].written.position = prt->anchoredPosition;
    }
    auto* lrt = actionLabel ? actionLabel->GetComponent<RectTransform>() : nullptr;
    if (!lrt) return;
    lrt->anchoredPosition = glm::vec2(prt->anchoredPosition.x,
                                      prt->anchoredPosition.y - prt->sizeDelta.y * 0.5f - kActionCaptionGap -
                                          lrt->sizeDelta.y * 0.5f);
    places_[lrt].written.position = lrt->anchoredPosition;
}

}  // namespace nl
