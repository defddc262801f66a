#include "game/progress/AblockPref.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<AblockPref> kFields[] = {
    {"jd", &AblockPref::JanitorDoorPref, 0},
    {"cd", &AblockPref::ClassDoorPref, 0},
    {"abbd", &AblockPref::BBlockDoorPref, 0},
    {"ck", &AblockPref::ClassKeyPref, 0},
    {"jk", &AblockPref::JanitorKeyPref, 0},
    {"tv", &AblockPref::TvPref, 0},
    {"ta", &AblockPref::TapePref, 0},
    {"pl", &AblockPref::PadLock, 0},
    {"uskc", &AblockPref::UpStairKeyCard, 0},
    {"usd", &AblockPref::UpStairDoor, 0},
    {"scmp", &AblockPref::sublitcm, 0},
    {"abep", &AblockPref::ABlockExitPosition, 0},
    {"bbep", &AblockPref::BBlockExitPosition, 0},
    {"eep", &AblockPref::ExitorExitPosition, 0},
    {"mgp", &AblockPref::MilenaGigglePref, 0},
    {"tdp", &AblockPref::ToiletDoorGicirdamaPref, 0},
    {"tdp2", &AblockPref::ToiletDoorGicirdamaPref2, 0},
    {"mc1", &AblockPref::MCollider1, 0},
    {"mc2", &AblockPref::MCollider2, 0},
    {"mc3", &AblockPref::MCollider3, 0},
};

void AblockPref::Awake() { LoadFields(*this, kFields, delete_); }

void AblockPref::Start() { StartRoutine(scriptoffIE(), "scriptoffIE"); }

void AblockPref::Update() { WriteFields(*this, kFields); }

void AblockPref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine AblockPref::scriptoffIE() {
    co_await Wait(1.5);
    if (aps) aps->enabled = false;
}

}  // namespace nl
