/*
 * Polls the entrance store's two arrival flags and moves the player to the matching door; with no
 * store or both flags at 0 he is left alone.
 */
#include "game/progress/ExitorPosition.h"

#include "game/progress/ExitorFrontDoorPrefab.h"

namespace nl {

void ExitorPosition::FixedUpdate() {
    if (!efdps) return;
    if (efdps->PLayerBackDoorPositionPref == 1) kBackDoorSpot.PlaceAt(PlayerTransform);
    if (efdps->PLayerBasementDoorPositionPref == 1) kBasementDoorSpot.PlaceAt(PlayerTransform);
}

}  // namespace nl
