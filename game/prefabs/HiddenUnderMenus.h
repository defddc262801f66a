#pragma once
// Keeps an element's pictures off while a menu that fills the middle of the screen is open
// (the pause menu, the achievements list), so a pop-up never lies over a menu's title or
// buttons; they come back as the menu closes. Only the pictures are switched off: the
// element stays active, so whatever shows or hides it, and its routines, go on as before.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class Graphic;

class HiddenUnderMenus : public Behaviour {
public:
    GameObject* element = nullptr;
    std::vector<GameObject*> menus;  // any of them shown hides the element

    void LateUpdate() override;

    bool hidden() const { return !switchedOff_.empty(); }

private:
    std::vector<Graphic*> switchedOff_;  // the pictures this behaviour hid (and only those)
};

}  // namespace nl
