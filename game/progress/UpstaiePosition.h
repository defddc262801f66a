#pragma once
// Holds the player at the top of the stairs on the upper floor, on every physics step while
// enabled and `UpstairUp` is set. It is on only for the arrival: the upper floor's start
// switches it off, so the player can walk away from the stairs.
#include <span>

#include "engine/core/Behaviour.h"
#include "game/progress/ArrivalSpot.h"

namespace nl {

class Transform;

class UpstaiePosition : public Behaviour {
public:
    Transform* PlayerTransform = nullptr;
    bool UpstairUp = false;  // authored

    static constexpr ArrivalSpot kStairsTopSpot{"Upper floor: top of the stairs", {27.0f, 12.411f, 39.5f}, -5.5f};
    static constexpr ArrivalSpot kSpots[] = {kStairsTopSpot};
    static std::span<const ArrivalSpot> Spots() { return kSpots; }

    void FixedUpdate() override;
};

}  // namespace nl
