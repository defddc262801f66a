/*
 * Times how long the panel has been showing and derives its alpha afresh from that total on each
 * update.
 */
#include "game/chapters/roof/ScreenDarkening.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

namespace nl {

float ScreenDarkening::Darkness(double t, bool faint, float fadeIn, float hold, float fadeOut) {
    const float in = fadeIn > 0 ? float(std::clamp(t / fadeIn, 0.0, 1.0)) : 1.0f;
    if (!faint) return in;
    const double out = t - fadeIn - hold;
    if (out <= 0) return in;
    // With fades of 3 and 4 seconds and a hold of 5, t = 10 gives out = 2 and darkness 0.5.
    return fadeOut > 0 ? 1.0f - float(std::clamp(out / fadeOut, 0.0, 1.0)) : 0.0f;
}

void ScreenDarkening::Update() {
    if (!panel || !gameObject->activeInHierarchy()) {
        // Zeroed so that the next showing fades in from the beginning.
        shownFor_ = 0.0;
        return;
    }
    shownFor_ += time().deltaTime;
    const bool faint = anim && anim->GetBool("Parvex");
    panel->color.a = Darkness(shownFor_, faint, fadeIn, hold, fadeOut);
}

}  // namespace nl
