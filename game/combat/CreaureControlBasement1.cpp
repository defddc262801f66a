/*
 * Creature 0 appears on each call; save value 0 adds creature 1, value 1 adds creature 2, others
 * add none.
 */
#include "game/combat/CreaureControlBasement1.h"

#include "game/combat/CreatureList.h"
#include "game/progress/SaveGame.h"

namespace nl {

void CreaureControlBasement1::CreatureActiveVoid() {
    ShowCreature(CreatureGO, 0);
    const int save = ReadFlag(sgs, &SaveGame::BasementSavePoz);
    if (save == 0) ShowCreature(CreatureGO, 1);
    if (save == 1) ShowCreature(CreatureGO, 2);
}

}  // namespace nl
