/*
 * Shows creatures 0 to 2 when either progress condition holds; otherwise it changes nothing, so
 * creatures hidden in the scene stay hidden.
 */
#include "game/combat/CreatureBBlock.h"

#include "game/combat/CreatureList.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"

namespace nl {

void CreatureBBlock::CreatureActiveVoid() {
    // A missing store reads as 0, which fails these tests.
    if (ReadFlag(efdps, &ExitorFrontDoorPrefab::BasementDoorPref) == 1 ||
        (ReadFlag(efdps, &ExitorFrontDoorPrefab::BasementKeyPref) == 1 && ReadFlag(cps, &CameraPref::cameramanPref) == 2))
        for (size_t i : {0, 1, 2}) ShowCreature(CreatureGO, i);
}

}  // namespace nl
