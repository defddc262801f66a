#pragma once
// Keeps elements' pictures off while something that takes the screen is shown (the pause
// menu or the achievements list over the achievement pop-up; a cut scene's letterbox bars
// over the HUD's read-outs), so nothing lies over a menu's title or a cut scene's view;
// they come back as it goes. Only the pictures are switched off (and with them the
// touches of buttons): the elements stay active, so whatever shows or hides them, and
// their routines, go on as before.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class Graphic;

class HiddenUnderMenus : public Behaviour {
public:
    std::vector<GameObject*> elements;
    std::vector<GameObject*> menus;  // any of them shown hides the elements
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
