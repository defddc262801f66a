#include "game/prefabs/HudKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace nl {

namespace {
bool TryClick(GameObject* o) {
    if (!o || !o->activeInHierarchy()) return false;
    if (auto* b = o->GetComponent<Button>()) return b->Click();
    for (Transform* t : o->transform.children())
        if (TryClick(t->gameObject)) return true;
    return false;
}
}  // namespace

bool HudKeys::ClickFirst(const std::vector<GameObject*>& targets) {
    for (GameObject* o : targets)
        if (TryClick(o)) return true;
    return false;
}

void HudKeys::Update() {
    const Input& in = input();
    for (const Binding& b : bindings) {
        bool down = (b.key != Key::Count && in.GetKeyDown(b.key)) || (b.pad != GamepadButton::Count && in.GetButtonDown(b.pad));
        if (down) ClickFirst(b.targets);
    }
}

}  // namespace nl
