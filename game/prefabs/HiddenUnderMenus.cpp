/*
 * Each frame this checks whether a menu is active, then either turns the elements' graphics off
 * and remembers them, or turns the remembered ones back on.
 */
#include "game/prefabs/HiddenUnderMenus.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/EachGraphic.h"

namespace nl {

void HiddenUnderMenus::Start() {
    for (GameObject* o : onTop)
        if (o) o->transform.SetAsLastSibling();
}

void HiddenUnderMenus::LateUpdate() {
    const bool covered =
        std::any_of(menus.begin(), menus.end(), [](GameObject* m) { return m && m->activeInHierarchy(); });
    if (covered) {
        for (GameObject* element : elements)
            if (element)
                EachGraphic(element, [this](Graphic* g) {
                    // A graphic that is already off is not remembered, so uncovering does not
                    // switch on something that was off before.
                    if (!g->enabled) return;
                    g->enabled = false;
                    switchedOff_.push_back(g);
                });
    } else {
        for (Graphic* g : switchedOff_) g->enabled = true;
        switchedOff_.clear();
    }
}

}  // namespace nl
