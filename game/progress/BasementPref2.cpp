/*
 * Mirrors four 0-or-1 flags between members and settings, with kFields as the single list that
 * loading, writing and resetting share. A new flag needs a member and a row there.
 */
#include "game/progress/BasementPref2.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<BasementPref2> kFields[] = {
    Flag("ocp", &BasementPref2::OilCanInt),
    Flag("op", &BasementPref2::OilInt),
    Flag("ghp", &BasementPref2::GeneratorHandleInt),
    Flag("qdp", &BasementPref2::QuitDoorInt),
};

void BasementPref2::Awake() { LoadFields(*this, kFields, delete_); }

void BasementPref2::Start() { StartRoutine(ScriptOffIE(), "ScriptOffIE"); }

void BasementPref2::Update() { WriteFields(*this, kFields); }

void BasementPref2::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

// The wait leaves Update a second of writing what Awake loaded; afterwards a changed flag is
// stored only if something enables bp2 again.
Routine BasementPref2::ScriptOffIE() {
    co_await Wait(1);
    if (bp2) bp2->enabled = false;
}

}  // namespace nl
