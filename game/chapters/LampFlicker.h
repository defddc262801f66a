#pragma once
// A failing bulb: its light (and the glow of its glass) dips now and then. The dips follow
// game time through a fixed pattern, so a replay flickers the same way.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class Light;
class Material;

class LampFlicker : public Behaviour {
public:
    Light* light = nullptr;
    float amount = 0.2f;      // 0 steady .. 1 going out often and deeply
    float intensity = 1.0f;   // the light's steady intensity
    unsigned seed = 1;        // lamps with their own seeds flicker apart

    void Update() override;

    // The share of the steady light shining at game time t (between 0 and 1). `calm` (the
    // player's reduced flashing) changes it five times less often and dips it less than
    // half as deep.
    static float Level(double t, float amount, unsigned seed, bool calm = false);
};

}  // namespace nl
