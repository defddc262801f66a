/*
 * Sets the light's brightness each frame from the value captured at start, so dips don't build on
 * one another.
 */
#include "game/chapters/vent/TorchFlicker.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/chapters/LampFlicker.h"
#include "game/shell/ComfortPref.h"

namespace nl {

void TorchFlicker::Start() {
    // Overwrites any intensity set on this component before the start.
    if (light) intensity = light->intensity;
}

void TorchFlicker::Update() {
    if (!light) return;
    // With no animator the torch stays steady.
    const bool flash = anim && anim->GetBool("flash");
    light->intensity = flash ? intensity * LampFlicker::Level(time().time, amount, seed, ComfortValues::Read(settings()).reduceFlashing == 1)
                             : intensity;
}

}  // namespace nl
