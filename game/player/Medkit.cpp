/*
 * Keeps the carried medkit and the per-chapter taken flags in step with stored settings, the
 * scene's objects and the player's health. One field table serves loading, writing and resetting.
 * Taking and using change only the fields in memory; Update stores them, so they reach storage
 * only in frames where this component is enabled.
 */
#include "game/player/Medkit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "game/progress/StoreField.h"
#include "engine/ui/Graphic.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/shell/DilNumber.h"
#include "game/shell/StagePref.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/MedkitText.h"

namespace nl {

// A field added here joins load, write and reset together. The strings are the storage keys, so
// renaming one orphans its saved value.
static constexpr StoreField<Medkit> kFields[] = {
    Flag("mp0", &Medkit::MedkitBBlobkPref),
    Flag("bp0", &Medkit::MedkitBasementPref),
    Flag("b2p0", &Medkit::MedkitBasement2Pref),
    Flag("up0", &Medkit::MedkitUpstairPref),
    Flag("rp0", &Medkit::MedkitRoofPref),
    Flag("mmp", &Medkit::MedkitMiktarInt, 0, NewGameReset::NewGameOnly),
};

void Medkit::Awake() { LoadFields(*this, kFields, delete_); }

void Medkit::Start() { StartRoutine(MedkitScriptStart(), "MedkitScriptStart"); }

void Medkit::Update() { WriteFields(*this, kFields); }

void Medkit::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

Routine Medkit::MedkitScriptStart() {
    co_await Wait(1);
    if (MedkitMiktarInt == 1 && MedkitUseButton) MedkitUseButton->SetActive(true);
    if (int* taken = ChapterFlag(); taken && *taken == 1 && MedkitGO) MedkitGO->SetActive(false);
    // Comes last because it ends the per-frame writes: later changes stay in memory until the
    // store is enabled again.
    if (ms) ms->enabled = false;
}

// Returns a pointer into this object so the caller can both test and set the flag. The first true
// chapter wins.
int* Medkit::ChapterFlag() {
    if (!spp) return nullptr;
    if (spp->BBlockbool) return &MedkitBBlobkPref;
    if (spp->Basement1bool) return &MedkitBasementPref;
    if (spp->Basement2bool) return &MedkitBasement2Pref;
    if (spp->Upstairbool) return &MedkitUpstairPref;
    if (spp->Roofbool) return &MedkitRoofPref;
    return nullptr;
}

void Medkit::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Medkit") && MedkitHand) MedkitHand->SetActive(true);
}

void Medkit::OnTriggerExit(Collider&) {
    if (MedkitHand) MedkitHand->SetActive(false);
}

void Medkit::MedkitTakeVoid() {
    int* taken = ChapterFlag();
    if (!taken) return;
    // With 1 carried, the chapter's flag stays 0 and the medkit stays lying there for later.
    if (MedkitMiktarInt == 1) {
        if (dns) dns->Apply(SublitleText, kMedkitCannotCarryMore);
    } else if (MedkitMiktarInt == 0) {
        if (MedkitGO) MedkitGO->SetActive(false);
        if (MedkitHand) MedkitHand->SetActive(false);
        *taken = 1;
        MedkitMiktarInt = 1;
        if (MedkitUseButton) MedkitUseButton->SetActive(true);
        if (sesKaynak) sesKaynak->PlayOneShot(TakeMedkitSound);
        if (dns) dns->Apply(SublitleText, kMedkitTaken);
    }
    SubtitleLine::ClearAfter(*this, SublitleText, 5);
}


void Medkit::MedkitUseVoid() {
    // At 100 health the medkit is kept; at 40, health becomes 100 and the count 0.
    if (!pps || pps->PlayerHealt >= 100) return;
    if (MedkitUseButton) MedkitUseButton->SetActive(false);
    MedkitMiktarInt = 0;
    pps->PlayerHealt = 100;
    if (sesKaynak) sesKaynak->PlayOneShot(UseMedkitSound);
}

}  // namespace nl
