/*
 * Pins PlayerTransform to kStairsTopSpot on each FixedUpdate while UpstairUp is true.
 */
#include "game/progress/UpstaiePosition.h"

namespace nl {

void UpstaiePosition::FixedUpdate() {
    if (UpstairUp) kStairsTopSpot.PlaceAt(PlayerTransform);
}

}  // namespace nl
