/*
 * Sets one wheel's emission from the game time and its selected flag; the glow moves only when
 * BlinkingMaterial is called.
 */
#include "game/puzzles/PadLockEmissionColor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/puzzles/TimeBlinking.h"

namespace nl {

void PadLockEmissionColor::Start() {
    if (!_myRuller) _myRuller = gameObject;
}

// With b = 0.5, t = 0.25 gives 0.25, t = 0.5 the peak 0.5 and t = 1 gives 0. A zero b is caught
// before fmod.
float PadLockEmissionColor::Pulse(double t, float b) {
    if (b <= 0) return 0;
    double v = b - std::abs(std::fmod(t, 2.0 * b) - b);
    return float(std::clamp(v, 0.0, 1.0));
}

void PadLockEmissionColor::BlinkingMaterial() {
    GameObject* wheel = _myRuller ? _myRuller : gameObject;
    auto* r = wheel ? wheel->GetComponent<MeshRenderer>() : nullptr;
    if (!r || !r->material) return;
    r->material->EnableKeyword("_EMISSION");
    float v = _isSelect ? Pulse(time().time, tb ? tb->blinkingTime : 0.5f) : 0.0f;
    r->material->emissionColor = {v, v * 0.92156863f, v * 0.015686275f, v};
}

}  // namespace nl
