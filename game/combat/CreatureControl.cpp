/*
 * Turns story flags into calls on fixed list positions. The three outer tests are separate, so the
 * first and the last can both act in one call; showing a creature twice does no harm.
 */
#include "game/combat/CreatureControl.h"

#include "game/combat/CreatureList.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/progress/SaveGame.h"

namespace nl {

void CreatureControl::CreatureActiveVoid() {
    const auto& c = CreaturesGO;
    const int dressing = ReadFlag(bbps, &BBlockPreff::DressingRoomDoorPref);
    const int card = ReadFlag(abps, &AblockPref::UpStairKeyCard);
    const int bblockDoor = ReadFlag(abps, &AblockPref::BBlockDoorPref);
    if (dressing == 0 && ReadFlag(cps, &CameraPref::cameramanPref) == 3) {
        const int exit = ReadFlag(abps, &AblockPref::ExitorExitPosition);
        // This is the one call that hides. With an exit value other than 0 or 1, creature 0 stays
        // as authored.
        if (exit == 0 || exit == 1) ShowCreature(c, 0, false);
        if (ReadFlag(sgs, &SaveGame::ABlockSavePoz) == 0) ShowCreature(c, 1), ShowCreature(c, 2);
    }
    if (dressing == 1 && card == 0) {
        ShowCreature(c, 1), ShowCreature(c, 2);
        if (bblockDoor == 0) ShowCreature(c, 3);
    }
    // The dressing flag is not asked here: once the card is 1, creatures 1, 2 and 4 appear either
    // way.
    if (card == 1) {
        ShowCreature(c, 1), ShowCreature(c, 2), ShowCreature(c, 4);
        if (bblockDoor == 0) ShowCreature(c, 3);
    }
}

}  // namespace nl
