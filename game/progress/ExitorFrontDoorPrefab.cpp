#include "game/progress/ExitorFrontDoorPrefab.h"

#include <utility>

#include "engine/core/Settings.h"

namespace nl {

static constexpr std::pair<const char*, int ExitorFrontDoorPrefab::*> kFields[] = {
    {"fd", &ExitorFrontDoorPrefab::FrontDoorPref},
    {"bd", &ExitorFrontDoorPrefab::BasementDoorPref},
    {"bk", &ExitorFrontDoorPrefab::BasementKeyPref},
    {"ed", &ExitorFrontDoorPrefab::ExitorDoorPref},
    {"byd", &ExitorFrontDoorPrefab::BackrDoorPref},
    {"mwd", &ExitorFrontDoorPrefab::MilenaWalkPref},
    {"l1p", &ExitorFrontDoorPrefab::Lamp1Pref},
    {"l2p", &ExitorFrontDoorPrefab::Lamp2Pref},
    {"pbdp", &ExitorFrontDoorPrefab::PLayerBackDoorPositionPref},
    {"pbds", &ExitorFrontDoorPrefab::PLayerBasementDoorPositionPref},
};

void ExitorFrontDoorPrefab::Awake() {
    if (delete_) settings().DeleteAll();
    for (auto [key, field] : kFields) this->*field = settings().GetInt(key, 0);
}

void ExitorFrontDoorPrefab::Start() { StartRoutine(ScrpitOffIE(), "ScrpitOffIE"); }

void ExitorFrontDoorPrefab::Update() {
    for (auto [key, field] : kFields) settings().SetInt(key, this->*field);
}

void ExitorFrontDoorPrefab::ResetAll() {
    for (auto [key, field] : kFields) this->*field = 0;
}

Routine ExitorFrontDoorPrefab::ScrpitOffIE() {
    co_await Wait(1);
    if (efdps) efdps->enabled = false;
}

}  // namespace nl
