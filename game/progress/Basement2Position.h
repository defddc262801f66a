#pragma once
// Holds the player at the far end of the second basement's vent, on every physics step
// while enabled. Authored off: the vent climb switches it on for its 0.2 s.
#include <span>

#include "engine/core/Behaviour.h"
#include "game/progress/ArrivalSpot.h"

namespace nl {

class Transform;

class Basement2Position : public Behaviour {
public:
    Transform* PlayerTransform = nullptr;

    static constexpr ArrivalSpot kVentEndSpot{"Second basement: the vent climb's far end",
                                              {-871.237f, 2.541f, 40.211f}, -90.0f};
    static constexpr ArrivalSpot kSpots[] = {kVentEndSpot};
    static std::span<const ArrivalSpot> Spots() { return kSpots; }

    Basement2Position() { enabled = false; }
    void FixedUpdate() override;
};

}  // namespace nl
