/*
 * Loads the four ending flags in Awake and writes them back from Update, until the routine begun
 * in Start disables eps after 1.5 s; an ending recorded later is stored only once the component is
 * enabled again.
 */
#include "game/shell/EndsPrefabs.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<EndsPrefabs> kFields[] = {
    Flag("gep", &EndsPrefabs::GoodEndPref),
    Flag("bep", &EndsPrefabs::BadEndPref),
    Flag("ae1p", &EndsPrefabs::AltEnd1Pref),
    Flag("ae2p", &EndsPrefabs::AltEnd2Pref),
};

void EndsPrefabs::Awake() { LoadFields(*this, kFields, delete_); }

void EndsPrefabs::Start() { StartRoutine(ScriptOffIE(), "ScriptOffIE"); }

void EndsPrefabs::Update() { WriteFields(*this, kFields); }

Routine EndsPrefabs::ScriptOffIE() {
    co_await Wait(1.5);
    if (eps) eps->enabled = false;
}

}  // namespace nl
