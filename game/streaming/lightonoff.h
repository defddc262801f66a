#pragma once
// A light switched by two zones: on while a collider tagged "lighton" stays in this
// behaviour's zone, off when one tagged "lightoff" leaves it.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class lightonoff : public Behaviour {
public:
    GameObject* lightGO = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace nl
