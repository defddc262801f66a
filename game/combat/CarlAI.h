#pragma once
// Carl where he only follows: within `gorusmesafesi` of his target he walks after it,
// standing still once he is within `Durma` of it and walking again beyond 2 m.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class NavAgent;
class Transform;

class CarlAI : public Behaviour {
public:
    NavAgent* agent = nullptr;
    Transform* hedef = nullptr;
    float mesafe = 0;
    float Durma = 1.5f;
    float gorusmesafesi = 12.0f;
    Animator* anim = nullptr;

    void Update() override;
};

}  // namespace nl
