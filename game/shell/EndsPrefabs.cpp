#include "game/shell/EndsPrefabs.h"

#include "engine/core/Settings.h"

namespace nl {

void EndsPrefabs::Awake() {
    GoodEndPref = settings().GetInt("gep", 0);
    BadEndPref = settings().GetInt("bep", 0);
    AltEnd1Pref = settings().GetInt("ae1p", 0);
    AltEnd2Pref = settings().GetInt("ae2p", 0);
}

void EndsPrefabs::Start() { StartRoutine(ScriptOffIE(), "ScriptOffIE"); }

void EndsPrefabs::Update() {
    settings().SetInt("gep", GoodEndPref);
    settings().SetInt("bep", BadEndPref);
    settings().SetInt("ae1p", AltEnd1Pref);
    settings().SetInt("ae2p", AltEnd2Pref);
}

Routine EndsPrefabs::ScriptOffIE() {
    co_await Wait(1.5);
    if (eps) eps->enabled = false;
}

}  // namespace nl
