#pragma once
// Block A's creatures, switched on (one of them off) from the story's progress when the
// chapter starts.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AblockPref;
class BBlockPreff;
class CameraPref;
class GameObject;
class SaveGame;

class CreatureControl : public Behaviour {
public:
    std::vector<GameObject*> CreaturesGO;  // five creatures, authored
    BBlockPreff* bbps = nullptr;            // DressingRoomDoorPref
    CameraPref* cps = nullptr;              // cameramanPref
    AblockPref* abps = nullptr;             // ExitorExitPosition, UpStairKeyCard, BBlockDoorPref
    SaveGame* sgs = nullptr;                // ABlockSavePoz

    void CreatureActiveVoid();
};

}  // namespace nl
