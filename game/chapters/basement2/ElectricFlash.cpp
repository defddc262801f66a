/*
 * Turns the cable animator's two flags into light: each Update asks Spark or the burst timer
 * whether to shine, then sets the lamp and the glow together.
 */
#include "game/chapters/basement2/ElectricFlash.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/shell/ComfortPref.h"

namespace nl {

bool ElectricFlash::Spark(double t, bool calm) {
    if (calm) return std::fmod(t, 1.6) < 0.5;
    // Bursts of a few quick flickers, about one a second, their gaps uneven.
    const double period = 0.9 + 0.35 * std::sin(std::floor(t / 0.9) * 2.7);
    // At t = 0.08 the phase is 0.08 and its remainder by 0.07 is 0.01, so it shines; at 0.05 it is
    // dark.
    const double phase = std::fmod(t, period);
    return phase < 0.22 && std::fmod(phase, 0.07) < 0.035;
}

void ElectricFlash::Start() {
    if (light) light->enabled = false;
    Show(glow, false);
}

void ElectricFlash::Update() {
    if (!anim) return;
    const double now = time().time;
    const bool calm = ComfortValues::Read(settings()).reduceFlashing == 1;
    bool on = false;
    float level = intensity;
    if (anim->GetBool("flash2")) {
        // The start time is taken once and not reset, so the burst can't repeat; "flash2" also
        // outranks "flash".
        if (burstSince_ < 0) burstSince_ = now;
        on = now - burstSince_ < burstSeconds * (calm ? 2.0f : 1.0f);
        level = burstIntensity;
    } else if (anim->GetBool("flash")) {
        if (sparkingSince_ < 0) sparkingSince_ = now;
        on = Spark(now - sparkingSince_, calm);
    }
    if (calm) level *= kCalmLevel;
    if (light) {
        light->enabled = on;
        light->intensity = level;
    }
    Show(glow, on);
}

}  // namespace nl
