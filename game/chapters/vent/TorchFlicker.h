#pragma once
// The player's torch failing in the vent: while the bool "flash" of its animator is set,
// the light dips as a failing bulb does (LampFlicker's pattern, deeper); otherwise it
// shines steady.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class Light;

class TorchFlicker : public Behaviour {
public:
    Animator* anim = nullptr;
    Light* light = nullptr;
    float intensity = 1.0f;  // the torch's steady intensity
    float amount = 0.75f;
    unsigned seed = 9;

    void Start() override;
    void Update() override;
};

}  // namespace nl
