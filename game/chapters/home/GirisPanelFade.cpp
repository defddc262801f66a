/*
 * Turns the time since "gp" was set into opacities for the panel's backdrop and title.
 */
#include "game/chapters/home/GirisPanelFade.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"

namespace nl {

namespace {
// 0 before a, rising to 1 at b.
float Ramp(double t, double a, double b) { return float(std::clamp((t - a) / (b - a), 0.0, 1.0)); }
}  // namespace

void GirisPanelFade::Advance(double dt) {
    if (!animator || !animator->GetBool("gp")) return;
    elapsed_ += dt;
    const double t = elapsed_, end = seconds;
    // With 12.5 seconds the title rises from 0.3 to 2.0, sinks from 9.0 to 10.5, and the backdrop
    // clears from 11.0.
    if (backdrop) backdrop->color.a = 1.0f - Ramp(t, end - 1.5, end);
    if (title) title->color.a = Ramp(t, 0.3, 2.0) * (1.0f - Ramp(t, end - 3.5, end - 2.0));
}

}  // namespace nl
