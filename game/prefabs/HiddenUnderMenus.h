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
    // Laid over everything else of their canvas once the scene is built, in this order
    // (the element, then the menus), so that no button a chapter adds later (the offer of
    // ammunition) lies over a menu or takes its touches.
    std::vector<GameObject*> onTop;

    void Start() override;
    void LateUpdate() override;

    bool hidden() const { return !switchedOff_.empty(); }

private:
    std::vector<Graphic*> switchedOff_;  // the pictures this behaviour hid (and only those)
};

}  // namespace nl
