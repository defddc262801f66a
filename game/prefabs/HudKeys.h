#pragma once
// Keyboard and gamepad shortcuts for the on-screen buttons: a key clicks the first of its
// buttons that is shown, interactable and not covered by a panel, exactly as a tap on it
// would (a candidate may also be a place whose child buttons are tried, like the
// action-button place).
//
// While a keyboard (or the mouse) is in use, each of those buttons wears its key's name in
// its top-left corner ("E" on the action button, "Tab" on the question mark); while a
// gamepad is, its button's name; on a touch screen nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"

namespace nl {

class GameObject;
class Text;
class UISystem;

class HudKeys : public Behaviour {
public:
    struct Binding {
        Key key = Key::Count;
        GamepadButton pad = GamepadButton::Count;
        std::vector<GameObject*> targets;
    };
    std::vector<Binding> bindings;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The names shown on the buttons.
    static const char* KeyName(Key key);
    static const char* PadName(GamepadButton button);

    // Clicks the first shown, interactable button among the targets (or their children)
    // that a tap on its centre would reach; without `ui` coverage is not checked.
    static bool ClickFirst(const std::vector<GameObject*>& targets, const UISystem* ui);

private:
    struct Badge {
        const Binding* binding = nullptr;
        GameObject* button = nullptr;
        Text* label = nullptr;
    };
    void MakeBadges();
    std::vector<Badge> badges_;
    std::vector<size_t> childCounts_;  // of each binding's targets when their badges were made
};

}  // namespace nl
