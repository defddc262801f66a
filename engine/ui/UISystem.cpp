/*
 * Routes pointer events to UI elements. A press finds its target through PressTargetAt, which
 * climbs from the graphic HitTest reports, and is remembered in captures_ by pointer id; later
 * moves and the release go to that captured element wherever the pointer is by then. Events arrive
 * in screen pixels and are divided by the canvas scale before handlers see them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace nl {

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    for (GameObject* o : scene_.Objects())
        if (auto* c = o->GetComponent<Canvas>(); c && o->activeInHierarchy()) out.push_back(c);
    // Nested canvases draw with their parent tree; keep only roots of canvas trees.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](Canvas* c) {
                                 // A canvas with another canvas above it is dropped, since Visit
                                 // reaches it from the root and would otherwise go through it
                                 // twice.
                                 for (GameObject* p = c->gameObject->parent(); p; p = p->parent())
                                     if (p->GetComponent<Canvas>()) return true;
                                 return false;
                             }),
              out.end());
    // Stable, so canvases of equal sortOrder keep the scene's object order.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

Canvas* UISystem::CanvasOf(const GameObject& o) const {
    Canvas* found = nullptr;
    // Does not stop at the first canvas: the outermost one wins, matching the roots that Canvases
    // returns.
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) found = c;
    return found;
}

float UISystem::ScaleOf(const GameObject& element) const {
    Canvas* c = CanvasOf(element);
    return c ? c->ScaleFor(scene_.engine().input.screenSize) : 1.0f;
}

glm::vec2 UISystem::ScreenCenterOf(const GameObject& element) const {
    auto* rt = element.GetComponent<RectTransform>();
    if (!rt) return glm::vec2(-1.0f);
    return rt->CanvasRect().center() * ScaleOf(element);
}

GameObject* UISystem::HitTest(glm::vec2 screenPos) const {
    GameObject* top = nullptr;
    for (Canvas* c : Canvases()) {
        glm::vec2 p = screenPos / c->ScaleFor(scene_.engine().input.screenSize);
        auto visit = [&](GameObject& o) {
            auto* g = o.GetComponent<Graphic>();
            if (!g || !g->enabled || !g->raycastTarget) return;
            auto* rt = o.GetComponent<RectTransform>();
            // Later hits overwrite earlier ones, so the last in draw order wins, and a child beats
            // its parent.
            if (rt && rt->CanvasRect().Contains(p)) top = &o;
        };
        Visit(c->gameObject, visit);
    }
    return top;
}

GameObject* UISystem::PressTargetAt(glm::vec2 screenPos) const {
    // A press on a button's icon climbs to the button. A graphic with no such ancestor gives null
    // and still blocks what lies beneath it.
    for (GameObject* o = HitTest(screenPos); o; o = o->parent()) {
        if (o->GetComponent<Button>()) return o;
        for (auto& comp : o->components())
            if (dynamic_cast<PointerHandler*>(comp.get())) return o;
    }
    return nullptr;
}

static PointerHandler* HandlerOn(GameObject* o) {
    if (!o) return nullptr;
    for (auto& comp : o->components())
        if (auto* h = dynamic_cast<PointerHandler*>(comp.get())) return h;
    return nullptr;
}

void UISystem::OnInput(Scene& scene) {
    auto& events = scene.engine().input.pointerEvents;
    for (size_t i = 0; i < events.size(); ++i) {
        // A copy and an index, so nothing here points into the queue while handlers run.
        PointerEvent ev = events[i];
        // Asked again for each event: once this scene is no longer the active one, the remaining
        // events are not delivered here.
        if (scene.engine().scenes.activeScene() != &scene) return;
        switch (ev.phase) {
            case PointerPhase::Down: {
                GameObject* t = PressTargetAt(ev.position);
                if (!t) break;
                float scale = ScaleOf(*t);
                // The scale is kept from the press, so one drag is measured in the same units
                // throughout. A new press with the same id replaces the old capture.
                captures_[ev.id] = Capture{t, ev.position, scale};
                // A non-interactable button is captured too but never looks pressed.
                if (auto* b = t->GetComponent<Button>()) b->pressed = b->interactable;
                if (auto* h = HandlerOn(t)) h->OnPointerDown(ev.id, ev.position / scale);
                break;
            }
            case PointerPhase::Move: {
                auto it = captures_.find(ev.id);
                if (it == captures_.end() || it->second.target->destroyed()) break;
                Capture& c = it->second;
                if (auto* h = HandlerOn(c.target)) h->OnDrag(ev.id, ev.position / c.scale, (ev.position - c.last) / c.scale);
                c.last = ev.position;
                break;
            }
            case PointerPhase::Up: {
                auto it = captures_.find(ev.id);
                if (it == captures_.end()) break;
                // Copied and erased before the handlers run, so the release no longer depends on
                // the map entry.
                Capture c = it->second;
                captures_.erase(it);
                if (c.target->destroyed()) break;
                auto* b = c.target->GetComponent<Button>();
                if (b) b->pressed = false;
                // The handler hears the release even off the element; only a click needs the
                // pointer to be back over it. The target is looked up after this call, so changes
                // the handler makes to the layout count.
                if (auto* h = HandlerOn(c.target)) h->OnPointerUp(ev.id, ev.position / c.scale);
                // A click: released over the same element it was pressed on.
                if (b && PressTargetAt(ev.position) == c.target && b->Click()) ++clicks;
                break;
            }
        }
    }
}

}  // namespace nl
