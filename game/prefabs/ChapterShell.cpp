#include "game/prefabs/ChapterShell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/SaveNoticePrefab.h"
#include "game/prefabs/StoreSwitchOff.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilAyar.h"
#include "game/shell/StagePref.h"

namespace nl {

const char* ChapterShell::SceneName(Chapter c) { return ChapterTable::Of(c).scene; }

ChapterShell ChapterShell::Build(Scene& scene, Chapter chapter) {
    const ChapterRow& row = ChapterTable::Of(chapter);
    ChapterShell s;
    s.manager = scene.CreateObject("GameManager");
    s.player = scene.CreateObject("Player");
    s.player->tag = "Player";
    s.actionCol = scene.CreateObject("ActionCol", s.player);
    s.actionCol->tag = "actioncol";
    static_cast<StoreSet&>(s) = StoreSet::Add(*s.manager, row.stores, *s.actionCol);
    s.sps->*row.identity = true;
    if (s.bps) s.bps->base1bool = (chapter == Chapter::Basement1);

    // Stand-ins for the start routines of the player rig and of the chapter (see the header).
    s.playerStartOff = s.manager->AddComponent<StoreSwitchOff>();
    s.playerStartOff->delay = 0.5;
    s.playerStartOff->stores = {s.apps, s.das, s.php};
    s.chapterStartOff = s.manager->AddComponent<StoreSwitchOff>();
    s.chapterStartOff->delay = 1.0;
    s.chapterStartOff->stores = {s.sgs, s.pdps, s.bps};

    s.loading = LoadingPanelPrefab::Build(scene, s.dns);
    SaveNoticePrefab::Build(scene, s.dns);
    return s;
}

}  // namespace nl
