#pragma once
// Block B's three creatures, switched on once the basement is open or its key taken after
// the footage.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class CameraPref;
class ExitorFrontDoorPrefab;
class GameObject;

class CreatureBBlock : public Behaviour {
public:
    std::vector<GameObject*> CreatureGO;
    ExitorFrontDoorPrefab* efdps = nullptr;  // BasementDoorPref, BasementKeyPref
    CameraPref* cps = nullptr;               // cameramanPref

    void CreatureActiveVoid();
};

}  // namespace nl
