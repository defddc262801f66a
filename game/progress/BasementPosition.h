#pragma once
// The basement arrival flags, and the positioner that reads them. Loaded when the scene
// starts and written every physics step while enabled; the basement start routines switch
// it off. While enabled it also holds the player where he comes back into the basement:
// at the door from its second part or at the vent room (unless he saved at the basement's
// save point), and in the second basement at the door from the first part.
#include <array>
#include <span>

#include "engine/core/Behaviour.h"
#include "game/progress/ArrivalSpot.h"

namespace nl {

class GameObject;
class SaveGame;
class Transform;

class BasementPosition : public Behaviour {
public:
    int Basement1Position = 0;      // "b1p"
    int Basement1VentPosition = 0;  // "b1vp"
    int Basement2Position = 0;      // "b2p"

    bool base1bool = false;  // authored: set in the basement, clear in the second basement
    Transform* PlayerTransform = nullptr;
    SaveGame* sgs = nullptr;  // the basement's save point (none in the second basement)
    GameObject* MeshVentRoomGO = nullptr;
    GameObject* MeshPasswordCorridorGO = nullptr;
    std::array<GameObject*, 4> MeshFirsPlaceGO{};  // the first rooms' geometry, hidden on arrival
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    static constexpr ArrivalSpot kFromBasement2Spot{"Basement: at the door from the second basement",
                                                    {-866.0f, 0.364f, -2.5f}, 180.0f};
    static constexpr ArrivalSpot kFromVentSpot{"Basement: back from the vent", {-872.5f, 0.39f, -3.5f}, 180.0f};
    static constexpr ArrivalSpot kBasement1Spots[] = {kFromBasement2Spot, kFromVentSpot};
    static constexpr ArrivalSpot kFromBasement1Spot{"Second basement: at the door from the basement",
                                                    {-868.0f, 1.77f, 1.3f}, 0.0f};
    static constexpr ArrivalSpot kBasement2Spots[] = {kFromBasement1Spot};
    // The spots of the scene this instance serves.
    std::span<const ArrivalSpot> Spots() const {
        return base1bool ? std::span<const ArrivalSpot>(kBasement1Spots) : std::span<const ArrivalSpot>(kBasement2Spots);
    }

    void Awake() override;
    void FixedUpdate() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
