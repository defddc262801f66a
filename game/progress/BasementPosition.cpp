/*
 * Stores three arrival flags and, in the same physics step, pins the player to the spot they
 * select. The flags are written first, so they reach the settings even when an early return skips
 * the placing.
 */
#include "game/progress/BasementPosition.h"

#include "engine/core/GameObject.h"
#include "game/progress/StoreField.h"
#include "game/progress/SaveGame.h"

namespace nl {

static constexpr StoreField<BasementPosition> kFields[] = {
    Flag("b1p", &BasementPosition::Basement1Position),
    Flag("b1vp", &BasementPosition::Basement1VentPosition),
    Flag("b2p", &BasementPosition::Basement2Position),
};

void BasementPosition::Awake() { LoadFields(*this, kFields, delete_); }

void BasementPosition::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

void BasementPosition::FixedUpdate() {
    WriteFields(*this, kFields);

    // With base1bool clear, neither the save point nor the room meshes play a part.
    if (!base1bool) {
        if (Basement2Position == 1) kFromBasement1Spot.PlaceAt(PlayerTransform);
        return;
    }
    // A basement save puts him at the save point instead.
    if (sgs && sgs->BasementSavePoz != 0) return;
    // Basement1Position wins when both flags are 1. With both at 0 there is no spot, and the
    // meshes stay as they are too.
    const ArrivalSpot* spot = Basement1Position == 1       ? &kFromBasement2Spot
                              : Basement1VentPosition == 1 ? &kFromVentSpot
                                                           : nullptr;
    if (!spot) return;
    spot->PlaceAt(PlayerTransform);
    Show(MeshPasswordCorridorGO, true);
    Show(MeshVentRoomGO, true);
    for (GameObject* g : MeshFirsPlaceGO) Show(g, false);
}

}  // namespace nl
