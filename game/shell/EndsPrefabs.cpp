#include "game/shell/EndsPrefabs.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<EndsPrefabs> kFields[] = {
    {"gep", &EndsPrefabs::GoodEndPref, 0},
    {"bep", &EndsPrefabs::BadEndPref, 0},
    {"ae1p", &EndsPrefabs::AltEnd1Pref, 0},
    {"ae2p", &EndsPrefabs::AltEnd2Pref, 0},
};

void EndsPrefabs::Awake() { LoadFields(*this, kFields, delete_); }

void EndsPrefabs::Start() { StartRoutine(ScriptOffIE(), "ScriptOffIE"); }

void EndsPrefabs::Update() { WriteFields(*this, kFields); }

Routine EndsPrefabs::ScriptOffIE() {
    co_await Wait(1.5);
    if (eps) eps->enabled = false;
}

}  // namespace nl
