#pragma once
// Hides the touch widgets (joystick, look area, crouch) while the player uses a keyboard or
// a gamepad, and shows them again at the next touch. Hiding switches off their pictures
// only: the objects stay active, so their behaviours keep feeding the keys and sticks
// through, and whatever the story shows or hides stays its business.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class Graphic;

class TouchControls : public Behaviour {
public:
    std::vector<GameObject*> widgets;

    void LateUpdate() override;

    bool hidden() const { return hidden_; }

private:
    bool hidden_ = false;
    std::vector<Graphic*> switchedOff_;  // the pictures this behaviour hid (and only those)
};

}  // namespace nl
