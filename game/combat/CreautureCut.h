#pragma once
// The creature of a cut scene: authored with `GrowlHedef1Bool` it walks to its first goal,
// after 10 s stops and growls for 5 s, then comes for the player at walking pace. Without
// a flag it stands until something sets one.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class GameObject;
class NavAgent;
class Transform;

class CreautureCut : public Behaviour {
public:
    NavAgent* agent = nullptr;
    Transform* hedef = nullptr;  // the player
    Transform* Hedef1 = nullptr;
    Animator* anim = nullptr;    // float "hiz", bool "growl"
    float mesafe = 0;
    float gorusmesafesi = 0;
    bool GrowlHedef1Bool = false;
    bool PlayerHedef1Bool = false;
    GameObject* GrowlSound = nullptr;

    void Start() override;
    void Update() override;

    Routine GrowlIE();
};

}  // namespace nl
