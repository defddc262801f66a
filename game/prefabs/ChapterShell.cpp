/*
 * Turns one row of the chapter table into the objects and components a chapter scene starts with.
 * Bit masks in the row choose the stores and the arrival positioners, and a member pointer names
 * the identity flag to raise. The order matters: stores come first, then the positioners that
 * refer to them, and only then the switch-off lists and the creature switch, which take the
 * finished pointers.
 */
#include "game/prefabs/ChapterShell.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/SaveNoticePrefab.h"
#include "game/prefabs/StoreSwitchOff.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/CreatureSwitchStart.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPosition.h"
#include "game/progress/Basement2Position.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/ExitorPosition.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/progress/UpstaiePosition.h"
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
    if (row.stores & StoreSet::kSave) s.savePoint = scene.CreateObject("SaveGameGO");
    // Assigns only the StoreSet part of s, so manager, player and the other members set above are
    // untouched. savePoint is still null here if the row has no save bit.
    static_cast<StoreSet&>(s) = StoreSet::Add(*s.manager, row.stores, *s.actionCol, s.savePoint);
    // The row holds a pointer to a StagePref member, so the matching chapter flag is set without a
    // switch over chapters.
    s.sps->*row.identity = true;
    // The basement store can exist in more than one chapter, so it is told explicitly whether this
    // is the first basement.
    if (s.bps) s.bps->base1bool = (chapter == Chapter::Basement1);
    // Must come before the lists below, which copy the positioner pointers by value; run later, it
    // would leave nulls in them.
    s.AddArrivals(row.arrivals);

    // Stand-ins for the start routines of the player rig and of the chapter (see the header).
    s.playerStartOff = s.manager->AddComponent<StoreSwitchOff>();
    s.playerStartOff->delay = 0.5;
    s.playerStartOff->stores = {s.apps, s.das, s.php};
    s.chapterStartOff = s.manager->AddComponent<StoreSwitchOff>();
    s.chapterStartOff->delay = 1.0;
    s.chapterStartOff->stores = {s.sgs, s.pdps, s.bps, s.abposis, s.exitorPosition, s.upstaiePosition};

    // The chapter's creature switch runs once at its start, after the stores have read.
    s.creatureStart = CreatureSwitchStart::ForChapter(*scene.CreateObject("CreatureSwitch"), chapter, s);

    s.loading = LoadingPanelPrefab::Build(scene, s.dns);
    SaveNoticePrefab::Build(scene, s.dns, false);
    return s;
}

// The bits are independent, so a row may ask for several positioners; those not asked for stay
// null.
void ChapterShell::AddArrivals(unsigned arrivals) {
    Transform* body = &player->transform;
    if (arrivals & kAblockPosition) {
        abposis = manager->AddComponent<AblockPosition>();
        abposis->PlayerTransform = body;
        abposis->cps = cps;
        abposis->abps = abps;
    }
    if (arrivals & kExitorPosition) {
        exitorPosition = manager->AddComponent<ExitorPosition>();
        exitorPosition->efdps = efdps;
        exitorPosition->PlayerTransform = body;
    }
    // No component is added here: the basement store itself does the placing, so the bit has an
    // effect only if the row also holds that store.
    if ((arrivals & kBasementPlaces) && bps) {
        bps->PlayerTransform = body;
        bps->sgs = sgs;
    }
    if (arrivals & kBasement2Position) {
        b2ps = manager->AddComponent<Basement2Position>();
        b2ps->PlayerTransform = body;
    }
    if (arrivals & kUpstaiePosition) {
        upstaiePosition = manager->AddComponent<UpstaiePosition>();
        upstaiePosition->PlayerTransform = body;
        upstaiePosition->UpstairUp = true;
    }
    // The save point's references to the stores it switches on.
    if (sgs) {
        // Wraps a pointer in a list of one, or gives an empty list for null, so the save point's
        // lists never hold a null entry.
        auto one = [](auto* p) { return p ? std::vector<decltype(p)>{p} : std::vector<decltype(p)>{}; };
        sgs->efdps = one(efdps);
        sgs->cps = one(cps);
        sgs->eps = one(exitorPosition);
        sgs->abps = one(abps);
        sgs->bbps = one(bbps);
        sgs->bps = one(bps);
        sgs->pdps = one(pdps);
        // The names cross: the save point's aps takes apps from here, and its apps takes aps two
        // lines down, so do not pair them by name.
        sgs->aps = apps;
        sgs->gps = gpp;
        sgs->apps = aps;
        sgs->pphs = php;
        sgs->ms = ms;
        sgs->sps = sps;
        sgs->dns = dns;
        sgs->PlayerTransform = body;
    }
}

}  // namespace nl
