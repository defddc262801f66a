#pragma once
// A black ghost in the player's way: touched by the player, it is gone in a burst of
// blood, its scream stops, and the creature bound to it dies with it.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class Zombie;

class BlackGhost : public Behaviour {
public:
    GameObject* GhostFalse = nullptr;  // the ghost's figure, hidden when touched
    GameObject* ScreamSound = nullptr;
    GameObject* BloodEffeckt = nullptr;
    Zombie* zs = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace nl
