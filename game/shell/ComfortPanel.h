#pragma once
// Keeps the accessibility panel showing the stored options: in a row of choices the chosen
// button is marked (made non-interactable, in the chosen look), a stepper's value reads
// as a percentage. Closes the panel when the settings panel it belongs to goes away.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/shell/ComfortPref.h"

namespace nl {

class Button;
class GameObject;
class Text;

class ComfortPanel : public Behaviour {
public:
    struct Choice {
        Button* button = nullptr;
        int ComfortValues::*member = nullptr;
        int value = 0;
    };
    struct Value {
        Text* label = nullptr;
        int ComfortValues::*member = nullptr;
    };
    ComfortPref* store = nullptr;
    GameObject* owner = nullptr;
    std::vector<Choice> choices;
    std::vector<Value> values;

    void LateUpdate() override;
    void OnActivated() override { LateUpdate(); }
};

}  // namespace nl
