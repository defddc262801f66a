#include "game/player/Medkit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/shell/StagePref.h"

namespace nl {

void Medkit::Awake() {
    if (delete_) settings().DeleteAll();
    MedkitBBlobkPref = settings().GetInt("mp0", 0);
    MedkitBasementPref = settings().GetInt("bp0", 0);
    MedkitBasement2Pref = settings().GetInt("b2p0", 0);
    MedkitUpstairPref = settings().GetInt("up0", 0);
    MedkitRoofPref = settings().GetInt("rp0", 0);
    MedkitMiktarInt = settings().GetInt("mmp", 0);
}

void Medkit::Start() { StartRoutine(MedkitScriptStart(), "MedkitScriptStart"); }

void Medkit::Update() {
    settings().SetInt("mp0", MedkitBBlobkPref);
    settings().SetInt("bp0", MedkitBasementPref);
    settings().SetInt("b2p0", MedkitBasement2Pref);
    settings().SetInt("up0", MedkitUpstairPref);
    settings().SetInt("rp0", MedkitRoofPref);
    settings().SetInt("mmp", MedkitMiktarInt);
}

Routine Medkit::MedkitScriptStart() {
    co_await Wait(1);
    if (MedkitMiktarInt == 1 && MedkitUseButton) MedkitUseButton->SetActive(true);
    if (spp && MedkitGO) {
        const bool taken = (spp->BBlockbool && MedkitBBlobkPref == 1) || (spp->Basement1bool && MedkitBasementPref == 1) ||
                           (spp->Basement2bool && MedkitBasement2Pref == 1) ||
                           (spp->Upstairbool && MedkitUpstairPref == 1) || (spp->Roofbool && MedkitRoofPref == 1);
        if (taken) MedkitGO->SetActive(false);
    }
    if (ms) ms->enabled = false;
}

}  // namespace nl
