#include "game/shell/StagePref.h"

#include "engine/core/Settings.h"

namespace nl {

int& StagePref::Flag(int i) {
    int* flags[10] = {&Home, &SchoolExitor, &ABlock, &BBlock, &Basement1, &Basement2, &Dream, &Vent, &Upstair, &Roof};
    return *flags[i];
}

bool StagePref::Switch(int i) const {
    const bool switches[10] = {Homebool,      SchoolExitorbool, ABlockbool, BBlockbool,  Basement1bool,
                               Basement2bool, DreamBool,        Ventbool,   Upstairbool, Roofbool};
    return switches[i];
}

void StagePref::Awake() {
    if (delete_) settings().DeleteAll();
    for (int i = 0; i < 10; ++i) Flag(i) = settings().GetInt(kKeys[i], i == 0 ? 1 : 0);
    // The identity switches are tested in a fixed order; the first set one wins.
    for (int i = 0; i < 10; ++i) {
        if (!Switch(i)) continue;
        for (int j = 0; j < 10; ++j) Flag(j) = (j == i) ? 1 : 0;
        break;
    }
}

void StagePref::Start() { StartRoutine(StateFalseIe(), "StateFalseIe"); }

void StagePref::Update() {
    for (int i = 0; i < 10; ++i) settings().SetInt(kKeys[i], Flag(i));
}

Routine StagePref::StateFalseIe() {
    co_await Wait(2.5);
    if (sps) sps->enabled = false;
}

}  // namespace nl
