#pragma once
// Puts the player where he comes into Block A, on every physics step while enabled: at the
// footage's start in the tape phase, in the geography classroom after the footage (unless he
// saved at Block A's save point since: the save point holds him there), else at the door he
// came through (the back door from the yard, or the Block B door). The Block A start
// routine switches it off; the Block A exits switch it on.
#include <span>

#include "engine/core/Behaviour.h"
#include "game/progress/ArrivalSpot.h"

namespace nl {

class AblockPref;
class CameraPref;
class GameObject;
class SaveGame;
class Transform;

class AblockPosition : public Behaviour {
public:
    Transform* PlayerTransform = nullptr;
    CameraPref* cps = nullptr;
    AblockPref* abps = nullptr;
    GameObject* MeshClassGO = nullptr;  // the classroom's geometry, shown when he wakes there
    SaveGame* sgs = nullptr;            // a Block A save wins over the classroom

    static constexpr ArrivalSpot kFootageSpot{"Block A: where the footage starts", {27.8f, 2.158f, 47.0f}, 180.0f};
    static constexpr ArrivalSpot kClassroomSpot{"Block A: geography classroom", {47.1f, 2.158f, 54.1f}, 66.0f};
    static constexpr ArrivalSpot kBackDoorSpot{"Block A: inside the back door", {32.414f, 2.158f, 32.705f}, 0.0f};
    static constexpr ArrivalSpot kBBlockDoorSpot{"Block A: at the Block B door", {22.7f, 2.158f, 42.0f}, 90.0f};
    static constexpr ArrivalSpot kSpots[] = {kFootageSpot, kClassroomSpot, kBackDoorSpot, kBBlockDoorSpot};
    static std::span<const ArrivalSpot> Spots() { return kSpots; }

    void FixedUpdate() override;
};

}  // namespace nl
