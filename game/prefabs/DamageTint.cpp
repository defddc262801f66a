/*
 * Shows a hit as a tint over an image: at once in the usual mode, or eased in and out each frame
 * when flashing is reduced.
 */
#include "game/prefabs/DamageTint.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/shell/ComfortPref.h"

namespace nl {

bool DamageTint::calm() const { return ComfortValues::Read(settings()).reduceFlashing == 1; }

void DamageTint::Set(bool hit) {
    on = hit;
    if (image && !calm()) image->color = glm::vec4(rgb, on ? alpha : 0.0f);
}

void DamageTint::LateUpdate() {
    if (!image) return;
    if (!calm()) {
        image->color = glm::vec4(rgb, on ? alpha : 0.0f);
        return;
    }
    const float target = on ? kCalmAlpha : 0.0f;
    const float step = kCalmRate * float(time().deltaTime);
    const float a = image->color.a;
    // The clamps stop the fade on the target, so a long frame cannot overshoot it.
    image->color = glm::vec4(rgb, a < target ? std::min(target, a + step) : std::max(target, a - step));
}

}  // namespace nl
