#include "game/shell/StagePref.h"

#include "game/progress/StoreField.h"

namespace nl {

// New Game sets only the first chapter's flag; the first chapter clears the others itself.
static constexpr StoreField<StagePref> kFields[] = {
    Flag("h", &StagePref::Home, 1),
    Flag("sx", &StagePref::SchoolExitor, 0, NewGameReset::Keep),
    Flag("ab", &StagePref::ABlock, 0, NewGameReset::Keep),
    Flag("bb", &StagePref::BBlock, 0, NewGameReset::Keep),
    Flag("ba1", &StagePref::Basement1, 0, NewGameReset::Keep),
    Flag("ba2", &StagePref::Basement2, 0, NewGameReset::Keep),
    Flag("d", &StagePref::Dream, 0, NewGameReset::Keep),
    Flag("v", &StagePref::Vent, 0, NewGameReset::Keep),
    Flag("us", &StagePref::Upstair, 0, NewGameReset::Keep),
    Flag("r", &StagePref::Roof, 0, NewGameReset::Keep),
};
// The identity switch of each flag above.
static constexpr bool StagePref::*kIdentity[] = {
    &StagePref::Homebool,      &StagePref::SchoolExitorbool, &StagePref::ABlockbool, &StagePref::BBlockbool,
    &StagePref::Basement1bool, &StagePref::Basement2bool,    &StagePref::DreamBool,  &StagePref::Ventbool,
    &StagePref::Upstairbool,   &StagePref::Roofbool};
static_assert(std::size(kFields) == StagePref::kFlagCount && std::size(kIdentity) == StagePref::kFlagCount);

const char* StagePref::Key(int i) { return kFields[i].key; }
int& StagePref::Flag(int i) { return this->*kFields[i].member; }
bool StagePref::Switch(int i) const { return this->*kIdentity[i]; }

void StagePref::Awake() {
    LoadFields(*this, kFields, delete_);
    // The identity switches are tested in a fixed order; the first set one wins.
    for (int i = 0; i < kFlagCount; ++i) {
        if (!Switch(i)) continue;
        for (int j = 0; j < kFlagCount; ++j) Flag(j) = (j == i) ? 1 : 0;
        break;
    }
}

void StagePref::Start() { StartRoutine(StateFalseIe(), "StateFalseIe"); }

void StagePref::Update() { WriteFields(*this, kFields); }

void StagePref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine StagePref::StateFalseIe() {
    co_await Wait(2.5);
    if (sps) sps->enabled = false;
}

}  // namespace nl
