#pragma once
// The puzzle room's stand-in for a chapter's chest zone: while the player's interaction
// collider stays in the zone tagged "chest" the chest's action button shows; leaving any
// zone hides it, as the chapters do.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class TestRoomChest : public Behaviour {
public:
    GameObject* ChestHand = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace nl
