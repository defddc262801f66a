#include "game/progress/AblockPosition.h"

#include "engine/core/GameObject.h"
#include "game/progress/AblockPref.h"
#include "game/progress/CameraPref.h"
#include "game/progress/SaveGame.h"

namespace nl {

void AblockPosition::FixedUpdate() {
    if (!cps || !abps) return;
    const int phase = cps->cameramanPref;
    if (phase == 1) {
        kFootageSpot.PlaceAt(PlayerTransform);
    } else if (phase == 2 && abps->ABlockExitPosition == 0 && !(sgs && sgs->ABlockSavePoz == 1)) {
        kClassroomSpot.PlaceAt(PlayerTransform);
        Show(MeshClassGO, true);
    }
    // The footage ignores the exit flags; otherwise the door he came through wins, the Block
    // B door over the back door.
    if (phase == 1 || phase < 0) return;
    if (abps->ABlockExitPosition == 1) kBackDoorSpot.PlaceAt(PlayerTransform);
    if (abps->BBlockExitPosition == 1) kBBlockDoorSpot.PlaceAt(PlayerTransform);
}

}  // namespace nl
