#pragma once
// Keyboard and gamepad shortcuts for the on-screen buttons: a key clicks the first of its
// buttons that is shown, interactable and not covered by a panel, exactly as a tap on it
// would (a candidate may also be a place whose child buttons are tried, like the
// action-button place).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"

namespace nl {

class GameObject;
class UISystem;

class HudKeys : public Behaviour {
public:
    struct Binding {
        Key key = Key::Count;
        GamepadButton pad = GamepadButton::Count;
        std::vector<GameObject*> targets;
    };
    std::vector<Binding> bindings;

    void Update() override;

    // Clicks the first shown, interactable button among the targets (or their children)
    // that a tap on its centre would reach; without `ui` coverage is not checked.
    static bool ClickFirst(const std::vector<GameObject*>& targets, const UISystem* ui);
};

}  // namespace nl
