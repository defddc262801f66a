#pragma once
// The roof's creatures, switched on in three waves as the player passes the doors tagged
// "Door3", "Door4" and "Door5" (it sits on the player's interaction collider); each wave's
// trigger collider goes away with it.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class RoofCreatureActive : public Behaviour {
public:
    std::vector<GameObject*> Creature;  // eleven creatures, authored
    GameObject* CreatureTrueCollider1 = nullptr;
    GameObject* CreatureTrueCollider2 = nullptr;
    GameObject* CreatureTrueCollider3 = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace nl
