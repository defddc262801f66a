#include "game/chapters/ChapterShell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/StoreSwitchOff.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilAyar.h"
#include "game/shell/DilNumber.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/NewGamePlus.h"
#include "game/shell/StagePref.h"
#include "game/shell/ZorlukSetting.h"

namespace nl {

namespace {

// The stores a chapter keeps besides those every chapter has.
enum StoreBit : unsigned {
    kAmmo = 1u << 0,         // ammunition pickups and chests
    kSave = 1u << 1,         // a save point
    kAblock = 1u << 2,       // Block A progress
    kExitor = 1u << 3,       // school-entrance progress
    kBBlock = 1u << 4,       // Block B progress
    kCamera = 1u << 5,       // the school's story phase
    kPassDoors = 1u << 6,    // basement cell doors
    kBasementPos = 1u << 7,  // basement arrival flags
    kBasement2 = 1u << 8,    // second-basement progress
    kEnds = 1u << 9,         // endings record (scenes with an ending)
    kNewGamePlus = 1u << 10  // New Game + record (the roof)
};

struct ChapterInfo {
    const char* scene;
    unsigned stores;
};

constexpr ChapterInfo kChapters[] = {
    {"1Home", kEnds},
    {"2SchoolExitor", kAmmo | kSave | kExitor | kCamera | kBBlock | kAblock | kEnds},
    {"3SchoolAblock", kAmmo | kSave | kAblock | kExitor | kCamera | kBBlock},
    {"4SchoolBblock", kAmmo | kAblock | kExitor | kBBlock | kCamera},
    {"5Basement", kAmmo | kSave | kExitor | kBBlock | kPassDoors | kBasementPos | kBasement2},
    {"6Basement2", kAmmo | kBasementPos | kBasement2 | kBBlock},
    {"7Nightmare", 0},
    {"9Vent", kBasementPos},
    {"8SchoolUstKat 1", kAmmo | kAblock},
    {"10SchoolRoof", kAmmo | kEnds | kNewGamePlus},
};

}  // namespace

const char* ChapterShell::SceneName(Chapter c) { return kChapters[int(c)].scene; }

ChapterShell ChapterShell::Build(Scene& scene, Chapter chapter) {
    const unsigned has = kChapters[int(chapter)].stores;
    ChapterShell s;
    GameObject* m = s.manager = scene.CreateObject("GameManager");

    s.dns = m->AddComponent<DilNumber>();
    s.das = m->AddComponent<DilAyar>();
    s.das->DilnScript = s.dns;

    s.sps = m->AddComponent<StagePref>();
    s.sps->sps = s.sps;
    bool* identity[] = {&s.sps->Homebool,      &s.sps->SchoolExitorbool, &s.sps->ABlockbool, &s.sps->BBlockbool,
                        &s.sps->Basement1bool, &s.sps->Basement2bool,    &s.sps->DreamBool,  &s.sps->Ventbool,
                        &s.sps->Upstairbool,   &s.sps->Roofbool};
    *identity[int(chapter)] = true;

    s.zss = m->AddComponent<ZorlukSetting>();
    s.zss->zss = s.zss;

    s.php = m->AddComponent<PlayerPrefHealt>();
    // The medkit store also takes the lying medkit, so it sits with the player's
    // interaction collider to hear its zones.
    s.player = scene.CreateObject("Player");
    s.player->tag = "Player";
    s.actionCol = scene.CreateObject("ActionCol", s.player);
    s.actionCol->tag = "actioncol";
    s.ms = s.actionCol->AddComponent<Medkit>();
    s.ms->ms = s.ms;
    s.ms->spp = s.sps;
    s.ms->pps = s.php;
    s.ms->dns = s.dns;
    s.apps = m->AddComponent<AmmoPrefapScript>();
    s.gpp = m->AddComponent<GunsPrefaps>();
    s.gpp->gpps = s.gpp;

    if (has & kAmmo) {
        s.aps = m->AddComponent<AmmoPrefab>();
        s.aps->apps = s.aps;
    }
    if (has & kSave) {
        // The save point's object: the save point prefab gives it its place and zone.
        s.sgs = scene.CreateObject("SaveGameGO")->AddComponent<SaveGame>();
        s.sgs->sgs = s.sgs;
    }
    if (has & kAblock) {
        s.abps = m->AddComponent<AblockPref>();
        s.abps->aps = s.abps;
    }
    if (has & kExitor) {
        s.efdps = m->AddComponent<ExitorFrontDoorPrefab>();
        s.efdps->efdps = s.efdps;
    }
    if (has & kBBlock) {
        s.bbps = m->AddComponent<BBlockPreff>();
        s.bbps->bps = s.bbps;
    }
    if (has & kCamera) {
        s.cps = m->AddComponent<CameraPref>();
        s.cps->cps = s.cps;
    }
    if (has & kPassDoors) s.pdps = m->AddComponent<PassDoorsPref>();
    if (has & kBasementPos) {
        s.bps = m->AddComponent<BasementPosition>();
        s.bps->base1bool = (chapter == Chapter::Basement1);
    }
    if (has & kBasement2) {
        s.bp2s = m->AddComponent<BasementPref2>();
        s.bp2s->bp2 = s.bp2s;
    }
    if (has & kEnds) {
        s.eps = m->AddComponent<EndsPrefabs>();
        s.eps->eps = s.eps;
    }
    if (has & kNewGamePlus) {
        s.ngps = m->AddComponent<NewGamePlus>();
        s.ngps->ngps = s.ngps;
    }

    // Stand-ins for the start routines of the player rig and of the chapter (see the header).
    s.playerStartOff = m->AddComponent<StoreSwitchOff>();
    s.playerStartOff->delay = 0.5;
    s.playerStartOff->stores = {s.apps, s.das, s.php};
    s.chapterStartOff = m->AddComponent<StoreSwitchOff>();
    s.chapterStartOff->delay = 1.0;
    s.chapterStartOff->stores = {s.sgs, s.pdps, s.bps};

    s.loading = LoadingPanelPrefab::Build(scene, s.dns);
    return s;
}

}  // namespace nl
