#pragma once
// Puts the player at the school-entrance door he came out of, on every physics step while
// enabled: outside the back door, or outside the basement door (the later rule wins). The
// entrance's start routine switches it off; a save at the entrance switches it on.
#include <span>

#include "engine/core/Behaviour.h"
#include "game/progress/ArrivalSpot.h"

namespace nl {

class ExitorFrontDoorPrefab;
class Transform;

class ExitorPosition : public Behaviour {
public:
    ExitorFrontDoorPrefab* efdps = nullptr;
    Transform* PlayerTransform = nullptr;

    static constexpr ArrivalSpot kBackDoorSpot{"School entrance: outside the back door", {32.5f, 2.251f, 30.2f}, 180.0f};
    static constexpr ArrivalSpot kBasementDoorSpot{"School entrance: outside the basement door",
                                                   {58.7f, 0.809f, 46.5f}, 90.0f};
    static constexpr ArrivalSpot kSpots[] = {kBackDoorSpot, kBasementDoorSpot};
    static std::span<const ArrivalSpot> Spots() { return kSpots; }

    void FixedUpdate() override;
};

}  // namespace nl
