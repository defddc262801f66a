#pragma once
// The blink period of the padlocks' selected wheels, one per scene.
#include "engine/core/Behaviour.h"

namespace nl {

class TimeBlinking : public Behaviour {
public:
    float blinkingTime = 0.5f;  // seconds up, and as many down
};

}  // namespace nl
