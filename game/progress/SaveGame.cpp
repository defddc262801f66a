/*
 * Carries a save from the question panel to the stored values, then holds the player at the save
 * spot. SavePanelVoid opens the question; SaveGamePanelOffVoid closes it, or a chapter routine
 * calls BeginCommit, waits kCommitWindow and calls EndCommit. BeginCommit sets one flag and writes
 * a list of stores, and EndCommit switches the same list off. This save point is in the list as
 * sgs, so its own flags are written along with the rest.
 */
#include "game/progress/SaveGame.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsCollider.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/CharacterControl.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/ExitorPosition.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/StoreField.h"
#include "game/shell/DilNumber.h"
#include "game/shell/StagePref.h"
#include "game/text/SavePointText.h"

namespace nl {

namespace {

// Gives null for an empty array, and element 0 may itself be null, so callers test the result.
template <class T>
T* First(const std::vector<T*>& v) {
    return v.empty() ? nullptr : v[0];
}

}  // namespace

static constexpr StoreField<SaveGame> kFields[] = {
    Flag("esp", &SaveGame::ExitorSavePoz),
    Flag("absp", &SaveGame::ABlockSavePoz),
    Flag("bspp", &SaveGame::BasementSavePoz),
};

void SaveGame::Awake() { LoadFields(*this, kFields, delete_); }

void SaveGame::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

void SaveGame::FixedUpdate() {
    // Written before the checks below, so the flags are stored even where there is no player to
    // place.
    WriteFields(*this, kFields);

    if (!sps || !PlayerTransform) return;
    // Only the flag of the current chapter counts: in Block A with ExitorSavePoz 1 and
    // ABlockSavePoz 0, the player is not moved.
    const bool saved = sps->SchoolExitorbool ? ExitorSavePoz == 1
                       : sps->ABlockbool     ? ABlockSavePoz == 1
                       : sps->Basement1bool  ? BasementSavePoz == 1
                                             : false;
    if (!saved) return;
    PlayerTransform->SetPosition(glm::vec3(Position[0], Position[1], Position[2]));
    // Degrees to radians by the factor the save point has always used.
    constexpr float kDegToRad = 0.017453292f;
    const glm::vec3 r = glm::vec3(Rotation[0], Rotation[1], Rotation[2]) * kDegToRad;
    // The rightmost factor acts first: roll about z, then pitch about x, then heading about y. A
    // Rotation of (0, 90, 0) turns +z to +x.
    PlayerTransform->SetRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                                 glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

void SaveGame::OnTriggerStay(Collider& other) {
    if (other.CompareTag("actioncol")) Show(SaveGameHand, true);
}

void SaveGame::OnTriggerExit(Collider&) { Show(SaveGameHand, false); }

void SaveGame::SavePanelVoid() {
    if (dns) {
        dns->Apply(SaveGameText, kSaveQuestion);
        dns->Apply(SaveGameYesText, kSaveYes);
        dns->Apply(SaveGameNoText, kSaveNo);
    }
    Show(SavingPanelGO, true);
    // The collider goes off along with the button; otherwise OnTriggerStay could show the button
    // again while the question is open.
    if (SaveGameCollider) SaveGameCollider->enabled = false;
    Show(SaveGameHand, false);
    if (css) css->enabled = false;
}

// Undoes SavePanelVoid step by step and touches no flag or store, so nothing is saved.
void SaveGame::SaveGamePanelOffVoid() {
    Show(SavingPanelGO, false);
    if (SaveGameCollider) SaveGameCollider->enabled = true;
    Show(SaveGameHand, true);
    if (css) css->enabled = true;
}

void SaveGame::ExitorSaveVoid() { StartRoutine(ExitorSaveIE(), "ExitorSaveIE"); }
void SaveGame::ABlockSaveVoid() { StartRoutine(ABlockSaveIE(), "ABlockSaveIE"); }
void SaveGame::BasementSaveVoid() { StartRoutine(BasementSaveIE(), "BasementSaveIE"); }

void SaveGame::BeginCommit(const std::vector<Behaviour*>& stores, int SaveGame::*flag) {
    if (SaveGameCollider) SaveGameCollider->enabled = false;
    Show(SaveGameHand, false);
    // SavePanelVoid switched the character control off; it comes back here, at the start of the
    // window, not in EndCommit.
    if (css) css->enabled = true;
    Show(LoadingPanelGO, true);
    Show(LoadingPanelSavingText, true);
    Show(LoadingText, false);
    Show(SavingPanelGO, false);
    // At most one flag is 1 afterwards: saving in Block A after the entrance turns 1, 0, 0 into 0,
    // 1, 0. This has to come before the loop, which writes the flags.
    ExitorSavePoz = ABlockSavePoz = BasementSavePoz = 0;
    this->*flag = 1;
    for (Behaviour* b : stores) {
        if (!b) continue;
        b->enabled = true;
        // Written now, all together: the stores would otherwise first write in their next
        // frame or physics step, and a flush between the two could keep half a save.
        b->FixedUpdate();
        // Stores differ in where they write: BasementPosition does it in FixedUpdate, BBlockPreff
        // in Update. Each one therefore gets both calls.
        b->Update();
    }
}

void SaveGame::EndCommit(const std::vector<Behaviour*>& stores) {
    if (SaveGameCollider) SaveGameCollider->enabled = true;
    Show(SaveGameHand, true);
    Show(LoadingPanelGO, false);
    Show(LoadingPanelSavingText, false);
    Show(LoadingText, true);
    // Needs the list BeginCommit was given, or a store would stay enabled. As sgs is in it, this
    // also ends the holding of the player by FixedUpdate.
    for (Behaviour* b : stores)
        if (b) b->enabled = false;
}

Routine SaveGame::ExitorSaveIE() {
    co_await Wait(0.1);
    const std::vector<Behaviour*> stores{sgs, First(efdps), First(eps), aps, gps, pphs, apps, ms, ps, bs};
    // Cleared before BeginCommit writes the store. A flag left at 1 would be saved, and
    // ExitorPosition, also in the list, would put the player at a door.
    if (ExitorFrontDoorPrefab* e = First(efdps)) e->PLayerBackDoorPositionPref = e->PLayerBasementDoorPositionPref = 0;
    BeginCommit(stores, &SaveGame::ExitorSavePoz);
    co_await Wait(kCommitWindow);
    EndCommit(stores);
}

Routine SaveGame::ABlockSaveIE() {
    co_await Wait(0.1);
    const std::vector<Behaviour*> stores{sgs, First(efdps), First(eps), aps, gps, pphs, First(abps), apps, ms, ps, bs};
    // Block A's arrival flags go to 0 before its store is written, so the save does not keep an
    // old arrival.
    if (AblockPref* a = First(abps)) a->ABlockExitPosition = a->BBlockExitPosition = a->ExitorExitPosition = 0;
    BeginCommit(stores, &SaveGame::ABlockSavePoz);
    co_await Wait(kCommitWindow);
    EndCommit(stores);
}

Routine SaveGame::BasementSaveIE() {
    co_await Wait(0.1);
    // The basement's arrival flags stay: its positioner gives way while BasementSavePoz is 1.
    const std::vector<Behaviour*> stores{sgs, First(efdps), aps, gps, pphs, First(bbps), First(bps), First(pdps), apps, ms, ps, bs};
    // The flag is set before the stores are called, so BasementPosition, reading it through its
    // sgs, writes its arrival flags without moving the player.
    BeginCommit(stores, &SaveGame::BasementSavePoz);
    co_await Wait(kCommitWindow);
    EndCommit(stores);
}

}  // namespace nl
