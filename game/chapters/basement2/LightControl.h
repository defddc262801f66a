#pragma once
// A light switched by the zones the player's reach walks into: on at a zone tagged "Door1",
// off at one tagged "Door2" (the generator room's lamp, lit only while he is near it).
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class LightControl : public Behaviour {
public:
    GameObject* FlashLight = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace nl
