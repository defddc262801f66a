#pragma once
// The girl figure of the vent: walks straight at her target at `Speed`, every frame.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class NavAgent;
class Transform;

class HorrorGirlAI : public Behaviour {
public:
    NavAgent* agent = nullptr;
    Transform* hedef = nullptr;
    float mesafe = 0;
    float Speed = 1.2f;
    Animator* anim = nullptr;  // her figure's "hiz", so her legs walk

    void Update() override;
};

}  // namespace nl
