/*
 * Each late update compares the last input device with the state kept from before, and switches
 * the widgets' graphics off or back on.
 */
#include "game/prefabs/TouchControls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/EachGraphic.h"

namespace nl {

void TouchControls::LateUpdate() {
    InputDevice d = input().lastDevice;
    bool hide = d == InputDevice::Keyboard || d == InputDevice::Gamepad;
    if (hide) {
        // Pictures that came up since (a child shown later) are hidden too.
        for (GameObject* w : widgets)
            if (w)
                EachGraphic(w, [this](Graphic* g) {
                    // Skipping graphics already off keeps them off when the widgets return, and
                    // stops later frames from recording one twice.
                    if (!g->enabled) return;
                    g->enabled = false;
                    switchedOff_.push_back(g);
                });
    } else if (hidden_) {
        for (Graphic* g : switchedOff_) g->enabled = true;
        switchedOff_.clear();
    }
    hidden_ = hide;
}

}  // namespace nl
