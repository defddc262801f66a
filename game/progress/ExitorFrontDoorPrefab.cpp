/*
 * Holds ten entrance flags, loaded in Awake and written in Update until the routine from Start
 * switches the store off. ExitorPosition reads two of them to place the player, and SaveGame
 * clears those two and enables the store again for a save.
 */
#include "game/progress/ExitorFrontDoorPrefab.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<ExitorFrontDoorPrefab> kFields[] = {
    Flag("fd", &ExitorFrontDoorPrefab::FrontDoorPref),
    Flag("bd", &ExitorFrontDoorPrefab::BasementDoorPref),
    Flag("bk", &ExitorFrontDoorPrefab::BasementKeyPref),
    Flag("ed", &ExitorFrontDoorPrefab::ExitorDoorPref),
    Flag("byd", &ExitorFrontDoorPrefab::BackrDoorPref),
    Flag("mwd", &ExitorFrontDoorPrefab::MilenaWalkPref),
    Flag("l1p", &ExitorFrontDoorPrefab::Lamp1Pref),
    Flag("l2p", &ExitorFrontDoorPrefab::Lamp2Pref),
    Flag("pbdp", &ExitorFrontDoorPrefab::PLayerBackDoorPositionPref),
    Flag("pbds", &ExitorFrontDoorPrefab::PLayerBasementDoorPositionPref),
};

void ExitorFrontDoorPrefab::Awake() { LoadFields(*this, kFields, delete_); }

void ExitorFrontDoorPrefab::Start() { StartRoutine(ScrpitOffIE(), "ScrpitOffIE"); }

void ExitorFrontDoorPrefab::Update() { WriteFields(*this, kFields); }

// Changes the members alone. The zeros reach the settings at the next Update, so the store has to
// be enabled for the reset to be stored.
void ExitorFrontDoorPrefab::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine ExitorFrontDoorPrefab::ScrpitOffIE() {
    co_await Wait(1);
    if (efdps) efdps->enabled = false;
}

}  // namespace nl
