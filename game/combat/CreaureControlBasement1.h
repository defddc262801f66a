#pragma once
// The basement's creatures: one always, and one of two by where the player last saved.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class SaveGame;

class CreaureControlBasement1 : public Behaviour {
public:
    std::vector<GameObject*> CreatureGO;
    SaveGame* sgs = nullptr;  // BasementSavePoz

    void CreatureActiveVoid();
};

}  // namespace nl
