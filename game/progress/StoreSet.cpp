/*
 * Puts a scene's stores on its objects, wires them together, then switches or resets them as a
 * group. Add creates the ones every scene has, then those whose bit is set in kinds, and returns
 * their addresses in a StoreSet. SetProgressEnabled and NewGame work from those pointers, and a
 * store the scene doesn't keep is null there. StoreSet holds bare pointers and deletes nothing.
 */
#include "game/progress/StoreSet.h"

#include "engine/core/GameObject.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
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

// Adds store T when the scene keeps it; `self` is the member its switch-off routine reads.
template <class T>
T* AddStore(GameObject& m, bool keep, T* T::*self = nullptr) {
    if (!keep) return nullptr;
    T* s = m.AddComponent<T>();
    // PassDoorsPref and BasementPosition are added without a member, so nothing is written for
    // them.
    if (self) s->*self = s;
    return s;
}

}  // namespace

StoreSet StoreSet::Add(GameObject& m, unsigned kinds, GameObject& medkitHolder, GameObject* savePoint) {
    StoreSet s;
    s.dns = m.AddComponent<DilNumber>();
    s.das = m.AddComponent<DilAyar>();
    s.das->DilnScript = s.dns;
    s.sps = AddStore(m, true, &StagePref::sps);
    s.zss = AddStore(m, true, &ZorlukSetting::zss);
    s.php = m.AddComponent<PlayerPrefHealt>();
    s.ms = AddStore(medkitHolder, true, &Medkit::ms);
    // The medkit store is wired to three stores made above, so they have to exist by now.
    s.ms->spp = s.sps;
    s.ms->pps = s.php;
    s.ms->dns = s.dns;
    s.apps = m.AddComponent<AmmoPrefapScript>();
    s.gpp = AddStore(m, true, &GunsPrefaps::gpps);

    // A set bit converts to true: kinds 5 (kAmmo 1 plus kAblock 4) adds aps and abps and leaves
    // the other nine null. The member named is the store's own: AmmoPrefab::apps isn't the
    // StoreSet field apps, which holds an AmmoPrefapScript.
    s.aps = AddStore(m, kinds & kAmmo, &AmmoPrefab::apps);
    s.sgs = AddStore(savePoint ? *savePoint : m, kinds & kSave, &SaveGame::sgs);
    s.abps = AddStore(m, kinds & kAblock, &AblockPref::aps);
    s.efdps = AddStore(m, kinds & kExitor, &ExitorFrontDoorPrefab::efdps);
    s.bbps = AddStore(m, kinds & kBBlock, &BBlockPreff::bps);
    s.cps = AddStore(m, kinds & kCamera, &CameraPref::cps);
    s.pdps = AddStore<PassDoorsPref>(m, kinds & kPassDoors);
    s.bps = AddStore<BasementPosition>(m, kinds & kBasementPos);
    s.bp2s = AddStore(m, kinds & kBasement2, &BasementPref2::bp2);
    s.eps = AddStore(m, kinds & kEnds, &EndsPrefabs::eps);
    s.ngps = AddStore(m, kinds & kNewGamePlus, &NewGamePlus::ngps);
    return s;
}

void StoreSet::SetProgressEnabled(bool on, bool withArsenal) const {
    // ms, eps, ngps and the settings stores aren't listed, so their enabled state stays as it was.
    for (Behaviour* b : std::initializer_list<Behaviour*>{aps, php, sps, bbps, abps, efdps, cps, pdps, bps, bp2s, sgs})
        Enable(b, on);
    if (!withArsenal) return;
    Enable(apps, on);
    Enable(gpp, on);
}

// Reaches the medkit store too, which SetProgressEnabled leaves out; eps and ngps get no call.
void StoreSet::NewGame(bool plus) const {
    if (aps) aps->NewGame(plus);
    if (apps) apps->NewGame(plus);
    if (php) php->NewGame(plus);
    if (sps) sps->NewGame(plus);
    if (bbps) bbps->NewGame(plus);
    if (abps) abps->NewGame(plus);
    if (efdps) efdps->NewGame(plus);
    if (cps) cps->NewGame(plus);
    if (pdps) pdps->NewGame(plus);
    if (bps) bps->NewGame(plus);
    if (bp2s) bp2s->NewGame(plus);
    if (gpp) gpp->NewGame(plus);
    if (sgs) sgs->NewGame(plus);
    if (ms) ms->NewGame(plus);
}

}  // namespace nl
