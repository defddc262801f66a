#pragma once
// The cameraman's broken camera, hissing while the player stands by it (zone "Door27").
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class CameraSound : public Behaviour {
public:
    GameObject* CameraSoundSource = nullptr;

    void OnTriggerStay(Collider& other) override;
};

}  // namespace nl
