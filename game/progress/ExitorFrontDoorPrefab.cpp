#include "game/progress/ExitorFrontDoorPrefab.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<ExitorFrontDoorPrefab> kFields[] = {
    {"fd", &ExitorFrontDoorPrefab::FrontDoorPref, 0},
    {"bd", &ExitorFrontDoorPrefab::BasementDoorPref, 0},
    {"bk", &ExitorFrontDoorPrefab::BasementKeyPref, 0},
    {"ed", &ExitorFrontDoorPrefab::ExitorDoorPref, 0},
    {"byd", &ExitorFrontDoorPrefab::BackrDoorPref, 0},
    {"mwd", &ExitorFrontDoorPrefab::MilenaWalkPref, 0},
    {"l1p", &ExitorFrontDoorPrefab::Lamp1Pref, 0},
    {"l2p", &ExitorFrontDoorPrefab::Lamp2Pref, 0},
    {"pbdp", &ExitorFrontDoorPrefab::PLayerBackDoorPositionPref, 0},
    {"pbds", &ExitorFrontDoorPrefab::PLayerBasementDoorPositionPref, 0},
};

void ExitorFrontDoorPrefab::Awake() { LoadFields(*this, kFields, delete_); }

void ExitorFrontDoorPrefab::Start() { StartRoutine(ScrpitOffIE(), "ScrpitOffIE"); }

void ExitorFrontDoorPrefab::Update() { WriteFields(*this, kFields); }

void ExitorFrontDoorPrefab::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine ExitorFrontDoorPrefab::ScrpitOffIE() {
    co_await Wait(1);
    if (efdps) efdps->enabled = false;
}

}  // namespace nl
