#pragma once
// A door of the stand-in school that leads to another scene, until the chapter's own exit
// routine takes its place. It does what those routines do: standing in its zone shows its
// action button; the button covers the screen with the loading panel, switches the
// chapter's stores on, sets the arrival flags that tell the next scene where the player
// comes in, and a second later loads that scene.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class GameObject;
class Text;
struct Msg;

class PassageDoor : public Behaviour {
public:
    struct FlagValue {
        int* flag;
        int value;
    };

    GameObject* Hand = nullptr;  // its action button
    Text* ActionText = nullptr;  // the caption beside the button ...
    const Msg* label = nullptr;  // ... and what it says (none: left empty)
    DilNumber* dns = nullptr;
    GameObject* LoadingPanelGO = nullptr;
    std::string scene;                // where it leads
    std::vector<Behaviour*> stores;   // written during the last second
    std::vector<FlagValue> flags;     // set as the door is used

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PassVoid();
    Routine PassIE();
};

}  // namespace nl
