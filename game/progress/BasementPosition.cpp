#include "game/progress/BasementPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/progress/SaveGame.h"

namespace nl {

void BasementPosition::Awake() {
    if (delete_) settings().DeleteAll();
    Basement1Position = settings().GetInt("b1p", 0);
    Basement1VentPosition = settings().GetInt("b1vp", 0);
    Basement2Position = settings().GetInt("b2p", 0);
}

void BasementPosition::FixedUpdate() {
    settings().SetInt("b1p", Basement1Position);
    settings().SetInt("b1vp", Basement1VentPosition);
    settings().SetInt("b2p", Basement2Position);

    if (!base1bool) {
        if (Basement2Position == 1) kFromBasement1Spot.PlaceAt(PlayerTransform);
        return;
    }
    // A basement save puts him at the save point instead.
    if (sgs && sgs->BasementSavePoz != 0) return;
    const ArrivalSpot* spot = Basement1Position == 1       ? &kFromBasement2Spot
                              : Basement1VentPosition == 1 ? &kFromVentSpot
                                                           : nullptr;
    if (!spot) return;
    spot->PlaceAt(PlayerTransform);
    if (MeshPasswordCorridorGO) MeshPasswordCorridorGO->SetActive(true);
    if (MeshVentRoomGO) MeshVentRoomGO->SetActive(true);
    for (GameObject* g : MeshFirsPlaceGO)
        if (g) g->SetActive(false);
}

}  // namespace nl
