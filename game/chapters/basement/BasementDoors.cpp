#include "game/chapters/basement/BasementDoors.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/chapters/ChapterExit.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilNumber.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/BasementText.h"

namespace nl {

void BasementDoors::Start() { StartRoutine(BasementStart(), "BasementStart"); }

Routine BasementDoors::BasementStart() {
    // Commit switches both of these on again on the way out.
    co_await Wait(0.1);
    Enable(sgs, false);
    Enable(pdps, false);
    if (bbps && bbps->DressingRoomDoorPref == 1) {
        Show(KeyIcon, true);
        if (dns) dns->Apply(IconText, kLockerKeyCaption);
    }
    // Back from the vent or from the second basement, the corridor door stands open.
    if (bps && (bps->Basement1VentPosition == 1 || bps->Basement2Position == 1) && CorridorEntryDoorAnim)
        CorridorEntryDoorAnim->SetBool("cedo", true);
}

// ---------------------------------------------------------------- zones

void BasementDoors::OnTriggerStay(Collider& other) {
    // This runs again and again while he stands in a zone, so without the guard the hand that
    // ExitDoorIe hides would come straight back.
    if (leaving_) return;
    const std::string& t = other.tag();
    if (t == "Door1") Show(CorridorEntryDoorHand, true);
    if (t == "Door9") Show(ExitDoorDoorHand, true);
    if (t == "Door10") Show(VentHand, true);
    if (t == "Door11") {
        Show(Basement2Hand, true);
        if (dns) dns->Apply(ActionText, kBasement2Label);
    }
    if (t == "chest") Show(ChestHand, true);
}

void BasementDoors::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes walls and furniture, which are no zones
    // Hides every hand, whichever zone was left; if he still stands in another one, the next
    // OnTriggerStay shows its hand again.
    for (GameObject* b : {CorridorEntryDoorHand, ExitDoorDoorHand, VentHand, Basement2Hand, ChestHand}) Show(b, false);
    if (ActionText) ActionText->text.clear();
}

void BasementDoors::Say(const Msg& msg) { SubtitleLine::Say(*this, SublitleText, dns, msg, 5); }

// The stores and positioners write what the basement changed during the last second.
void BasementDoors::Commit(bool saveBeforeGuns) {
    // The order of this list is the order of switching on. With saveBeforeGuns sgs comes fifth,
    // right after pdps; without it sgs follows ms. The positioners are last either way.
    std::vector<Behaviour*> order{bbps, efdps, bps, pdps};
    if (saveBeforeGuns) order.push_back(sgs);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (Behaviour* b : {static_cast<Behaviour*>(gps), static_cast<Behaviour*>(aps), static_cast<Behaviour*>(apps),
                         static_cast<Behaviour*>(phs), static_cast<Behaviour*>(pss), static_cast<Behaviour*>(ms)})
        order.push_back(b);
    if (!saveBeforeGuns) order.push_back(sgs);
    order.push_back(mss);
    order.push_back(bs);
    order.insert(order.end(), positioners.begin(), positioners.end());
    for (Behaviour* b : order) Enable(b, true);
}

// ---------------------------------------------------------------- the corridor door

void BasementDoors::CorridorEntryDoorVoid() {
    if (CorridorEntryDoorAnim) CorridorEntryDoorAnim->SetBool("cedo", true);
    Show(CorridorEntryDoorCollider, false);
    Show(CorridorEntryDoorHand, false);
    if (sesKaynak && CorridorEntryDoorSound) sesKaynak->PlayOneShot(CorridorEntryDoorSound);
}

// ---------------------------------------------------------------- the ways out

void BasementDoors::ExitDoorVoid() {
    if (leaving_) return;  // a second press would load the yard twice
    leaving_ = true;
    StartRoutine(Leave(*this, {Chapter::SchoolExitor, 0.1, 1.5, basementDoorSound, [this] {
                                   Commit(false);
                                   if (sgs) sgs->BasementSavePoz = 0;
                                   Show(ExitorDoorCollider, false);
                                   Show(ExitDoorDoorHand, false);
                                   if (efdps)
                                       efdps->PLayerBackDoorPositionPref = 0, efdps->PLayerBasementDoorPositionPref = 1;
                                   // Up to the yard the basement forgets both ways back in: coming
                                   // down again, he stands at the foot of the stairs, not at the
                                   // second basement's door nor in the vent room.
                                   if (bps) bps->Basement1Position = 0, bps->Basement1VentPosition = 0;
                               }},
                       LoadingPanel, sesKaynak),
                 "ExitDoorIe");
}

void BasementDoors::VentVoid() {
    if (leaving_) return;
    if (bp2 && bp2->QuitDoorInt == 1) return Say(kVentRefused);
    leaving_ = true;
    StartRoutine(Leave(*this, {Chapter::Vent, 0.1, 1.0, nullptr, [this] { LeaveDown(1, 0); }}, LoadingPanel, sesKaynak),
                 "VentIe");
}

void BasementDoors::Basement2Void() {
    if (leaving_) return;
    if (!bps || bps->Basement2Position != 1) return Say(kBasementLocked);
    leaving_ = true;
    StartRoutine(
        Leave(*this, {Chapter::Basement2, 0.1, 1.0, nullptr, [this] { LeaveDown(0, 1); }}, LoadingPanel, sesKaynak),
        "Basement2IE");
}

// Deeper down (into the vent or the second basement): every store commits, and the basement
// remembers which way he went.
void BasementDoors::LeaveDown(int ventPosition, int basement2Position) {
    Commit(true);
    if (sgs) sgs->BasementSavePoz = 0;
    if (bps) bps->Basement1VentPosition = ventPosition, bps->Basement2Position = basement2Position;
}

}  // namespace nl
