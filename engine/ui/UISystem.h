#pragma once
// The scene's UI event system: turns the frame's pointer events into button clicks and
// pointer-handler calls. The topmost raycast target under a pointer takes it (later in
// the hierarchy is on top; canvases by sort order).
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/Canvas.h"

namespace nl {

class Button;
class PointerHandler;
class Scene;

class UISystem : public SceneSystem {
public:
    explicit UISystem(Scene& scene) : scene_(scene) {}
    int Order() const override { return -100; }
    void OnInput(Scene& scene) override;
    void OnSceneUnloading(Scene&) override { captures_.clear(); }

    // Canvases of the scene in draw order (bottom first).
    std::vector<Canvas*> Canvases() const;
    // The topmost element under a screen point that takes pointers, or null.
    GameObject* HitTest(glm::vec2 screenPos) const;
    // The button or handler object a press at the point would reach.
    GameObject* PressTargetAt(glm::vec2 screenPos) const;
    // Screen-pixel centre of a UI element.
    glm::vec2 ScreenCenterOf(const GameObject& element) const;
    float ScaleOf(const GameObject& element) const;

    // Elements in draw order for the renderer: visitor(object, depth).
    template <class F>
    void VisitDrawOrder(F&& f) const {
        for (Canvas* c : Canvases()) Visit(c->gameObject, f);
    }

    long clicks = 0;  // buttons clicked since load (debug)

private:
    template <class F>
    static void Visit(GameObject* o, F& f) {
        if (!o->activeInHierarchy()) return;
        f(*o);
        for (Transform* t : o->transform.children()) Visit(t->gameObject, f);
    }
    Canvas* CanvasOf(const GameObject& o) const;

    Scene& scene_;
    struct Capture {
        GameObject* target = nullptr;
        glm::vec2 last{0.0f};
        float scale = 1.0f;
    };
    std::unordered_map<int, Capture> captures_;
};

}  // namespace nl
