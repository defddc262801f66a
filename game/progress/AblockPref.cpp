#include "game/progress/AblockPref.h"

#include <utility>

#include "engine/core/Settings.h"

namespace nl {

static constexpr std::pair<const char*, int AblockPref::*> kFields[] = {
    {"jd", &AblockPref::JanitorDoorPref},
    {"cd", &AblockPref::ClassDoorPref},
    {"abbd", &AblockPref::BBlockDoorPref},
    {"ck", &AblockPref::ClassKeyPref},
    {"jk", &AblockPref::JanitorKeyPref},
    {"tv", &AblockPref::TvPref},
    {"ta", &AblockPref::TapePref},
    {"pl", &AblockPref::PadLock},
    {"uskc", &AblockPref::UpStairKeyCard},
    {"usd", &AblockPref::UpStairDoor},
    {"scmp", &AblockPref::sublitcm},
    {"abep", &AblockPref::ABlockExitPosition},
    {"bbep", &AblockPref::BBlockExitPosition},
    {"eep", &AblockPref::ExitorExitPosition},
    {"mgp", &AblockPref::MilenaGigglePref},
    {"tdp", &AblockPref::ToiletDoorGicirdamaPref},
    {"tdp2", &AblockPref::ToiletDoorGicirdamaPref2},
    {"mc1", &AblockPref::MCollider1},
    {"mc2", &AblockPref::MCollider2},
    {"mc3", &AblockPref::MCollider3},
};

void AblockPref::Awake() {
    if (delete_) settings().DeleteAll();
    for (auto [key, field] : kFields) this->*field = settings().GetInt(key, 0);
}

void AblockPref::Start() { StartRoutine(scriptoffIE(), "scriptoffIE"); }

void AblockPref::Update() {
    for (auto [key, field] : kFields) settings().SetInt(key, this->*field);
}

void AblockPref::ResetAll() {
    for (auto [key, field] : kFields) this->*field = 0;
}

Routine AblockPref::scriptoffIE() {
    co_await Wait(1.5);
    if (aps) aps->enabled = false;
}

}  // namespace nl
