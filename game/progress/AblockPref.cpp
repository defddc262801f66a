/*
 * Ties the members to stored values through one table, `kFields`, which loading, writing and
 * resetting all share. A member without a row takes part in none of the three. Start also launches
 * a routine that later disables `aps`, if it is set.
 */
#include "game/progress/AblockPref.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<AblockPref> kFields[] = {
    Flag("jd", &AblockPref::JanitorDoorPref),
    Flag("cd", &AblockPref::ClassDoorPref),
    Flag("abbd", &AblockPref::BBlockDoorPref),
    Flag("ck", &AblockPref::ClassKeyPref),
    Flag("jk", &AblockPref::JanitorKeyPref),
    Flag("tv", &AblockPref::TvPref),
    Flag("ta", &AblockPref::TapePref),
    Flag("pl", &AblockPref::PadLock),
    {"uskc", &AblockPref::UpStairKeyCard, 0, NewGameReset::Both, {}, 0, 2},  // none, carried, used
    Flag("usd", &AblockPref::UpStairDoor),
    Flag("scmp", &AblockPref::sublitcm),
    Flag("abep", &AblockPref::ABlockExitPosition),
    Flag("bbep", &AblockPref::BBlockExitPosition),
    Flag("eep", &AblockPref::ExitorExitPosition),
    Flag("mgp", &AblockPref::MilenaGigglePref),
    Flag("tdp", &AblockPref::ToiletDoorGicirdamaPref),
    Flag("tdp2", &AblockPref::ToiletDoorGicirdamaPref2),
    Flag("mc1", &AblockPref::MCollider1),
    Flag("mc2", &AblockPref::MCollider2),
    Flag("mc3", &AblockPref::MCollider3),
};

// Loading has to come before the first Update, which would otherwise write the members' starting
// values over the stored ones.
void AblockPref::Awake() { LoadFields(*this, kFields, delete_); }

void AblockPref::Start() { StartRoutine(scriptoffIE(), "scriptoffIE"); }

// Runs every frame, so other code just sets a member and needs no save call.
void AblockPref::Update() { WriteFields(*this, kFields); }

void AblockPref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine AblockPref::scriptoffIE() {
    co_await Wait(1.5);
    if (aps) aps->enabled = false;
}

}  // namespace nl
