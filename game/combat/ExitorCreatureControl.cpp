/*
 * Chooses creatures by list position from two exclusive stages, told apart by the dressing flag.
 * In the first stage nothing is shown until the basement key or door flag is 1.
 */
#include "game/combat/ExitorCreatureControl.h"

#include "game/combat/CreatureList.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/SaveGame.h"

namespace nl {

void ExitorCreatureControl::CreatureControlVoid() {
    const auto& c = CreatureGO;
    const int dressing = ReadFlag(bbps, &BBlockPreff::DressingRoomDoorPref);
    const int key = ReadFlag(efdps, &ExitorFrontDoorPrefab::BasementKeyPref);
    const int door = ReadFlag(efdps, &ExitorFrontDoorPrefab::BasementDoorPref);
    const int save = ReadFlag(sgs, &SaveGame::ExitorSavePoz);
    if (dressing == 0 && (key == 1 || door == 1)) {
        for (size_t i : {0, 1, 4, 5, 6}) ShowCreature(c, i);
        if (save == 0) ShowCreature(c, 2);
        // With the key taken and the door flag still 0, creature 3 joins the others; with the door
        // at 1 it is left out.
        if (door == 0) ShowCreature(c, 3);
    }
    if (dressing == 1) {
        for (size_t i : {0, 1, 6, 7}) ShowCreature(c, i);
        if (save == 1) ShowCreature(c, 8);
        // A missing store reads 0 and so counts as a door not yet opened, which shows creature 9.
        if (ReadFlag(efdps, &ExitorFrontDoorPrefab::BackrDoorPref) == 0) ShowCreature(c, 9);
    }
}

}  // namespace nl
