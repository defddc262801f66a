#include "game/prefabs/HudKeys.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

namespace nl {

namespace {
bool TryClick(GameObject* o, const UISystem* ui) {
    if (!o || !o->activeInHierarchy()) return false;
    if (auto* b = o->GetComponent<Button>()) {
        // A button under a panel (game over, loading, pause) is out of a finger's reach,
        // so out of the key's too.
        if (ui && ui->PressTargetAt(ui->ScreenCenterOf(*o)) != o) return false;
        return b->Click();
    }
    for (Transform* t : o->transform.children())
        if (TryClick(t->gameObject, ui)) return true;
    return false;
}
}  // namespace

bool HudKeys::ClickFirst(const std::vector<GameObject*>& targets, const UISystem* ui) {
    for (GameObject* o : targets)
        if (TryClick(o, ui)) return true;
    return false;
}

void HudKeys::Update() {
    const Input& in = input();
    for (const Binding& b : bindings) {
        bool down = (b.key != Key::Count && in.GetKeyDown(b.key)) || (b.pad != GamepadButton::Count && in.GetButtonDown(b.pad));
        if (down) ClickFirst(b.targets, scene().FindSystem<UISystem>());
    }
}

}  // namespace nl
