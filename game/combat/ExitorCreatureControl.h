#pragma once
// The school entrance's creatures, switched on from the chapter's progress when it starts.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class BBlockPreff;
class ExitorFrontDoorPrefab;
class GameObject;
class SaveGame;

class ExitorCreatureControl : public Behaviour {
public:
    std::vector<GameObject*> CreatureGO;  // ten creatures, authored
    BBlockPreff* bbps = nullptr;           // DressingRoomDoorPref
    ExitorFrontDoorPrefab* efdps = nullptr;  // BasementKeyPref, BasementDoorPref, BackrDoorPref
    SaveGame* sgs = nullptr;               // ExitorSavePoz

    void CreatureControlVoid();
};

}  // namespace nl
