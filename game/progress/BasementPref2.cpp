#include "game/progress/BasementPref2.h"

#include "engine/core/Settings.h"

namespace nl {

void BasementPref2::Awake() {
    if (delete_) settings().DeleteAll();
    OilCanInt = settings().GetInt("ocp", 0);
    OilInt = settings().GetInt("op", 0);
    GeneratorHandleInt = settings().GetInt("ghp", 0);
    QuitDoorInt = settings().GetInt("qdp", 0);
}

void BasementPref2::Start() { StartRoutine(ScriptOffIE(), "ScriptOffIE"); }

void BasementPref2::Update() {
    settings().SetInt("ocp", OilCanInt);
    settings().SetInt("op", OilInt);
    settings().SetInt("ghp", GeneratorHandleInt);
    settings().SetInt("qdp", QuitDoorInt);
}

Routine BasementPref2::ScriptOffIE() {
    co_await Wait(1);
    if (bp2) bp2->enabled = false;
}

}  // namespace nl
