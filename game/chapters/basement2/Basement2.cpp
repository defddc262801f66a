/*
 * Runs the second basement's story, from waking on the floor to leaving by the quit door.
 * OnTriggerStay turns zone tags into hand buttons or events, and the hands' methods do the work,
 * with routines for whatever takes time. The main chain is kept in the stores: take the empty can,
 * fill it, pick it up full, pour it into the generator, turn the handle, and the quit door works.
 * Each step checks the number that the step before it set. StartIe rebuilds the scene from the
 * same numbers on a later visit.
 */
#include "game/chapters/basement2/Basement2.h"

#include <algorithm>
#include <initializer_list>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ChapterTable.h"
#include "game/chapters/ChapterExit.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/CharacterControl.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/Basement2Position.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/shell/DilNumber.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/Basement2Text.h"

namespace nl {

namespace {

// Both helpers here accept missing objects, so callers can play a sound or set a bool without
// checking their wiring first.
void Play(AudioSource* source, const AudioClip* clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void SetBool(Animator* a, const char* param, bool v) {
    if (a) a->SetBool(param, v);
}

}  // namespace

void Basement2::Start() { StartRoutine(StartIe(), "StartIe"); }

// ---------------------------------------------------------------- the start

Routine Basement2::StartIe() {
    // For the first second the scene is as the level built it; the state of earlier visits is
    // applied only after this wait.
    co_await Wait(1);
    // These four stay switched off during play while their fields are still read and written.
    // QuitDoorVoid switches them on again when he leaves.
    for (Behaviour* b : std::initializer_list<Behaviour*>{bp2s, bp, bbps, gps}) Enable(b, false);
    // QuitDoorInt becomes 1 when the generator's handle is turned, so from then on a return uses
    // one speed for walking, running and waking.
    if (bpref2s && bpref2s->QuitDoorInt == 1 && css)
        css->walkingSpeed = css->runningSpeed = css->wakeupSpeed = kPoweredSpeed;
    // OilCanInt tells that the can was taken, OilInt that it was picked up full. They are separate
    // because he may leave off between the two.
    if (bp2s && bp2s->OilCanInt == 1) Show(OilCanGo, false);
    if (bp2s && bp2s->OilInt == 1) Show(OilCollider, false);
    // The key carried from an earlier visit shows its icon, as it does in the other chapters.
    if (bbps && bbps->DressingRoomDoorPref == 1) {
        Show(KeyIcon, true);
        if (dns) dns->Apply(IconText, Basement2Text::kLockerKey);
    }
    // The shotgun taken on an earlier visit does not lie here again.
    if (gps && gps->SawoffPref == 1) Show(SawoffgGO, false);
    // QuitDoorVoid sets this to 1 on the way out, so he is coming back. Both doors are put
    // straight into their open state, and the zones and events of the first visit are removed, or
    // the scares would play again.
    if (bp && bp->Basement2Position == 1) {
        Show(DoorCorridorCollider, false);
        Show(FirstDoorCollider, false);
        SetBool(DoorCorridorAnim, "op", true);
        SetBool(FirstDoorAnim, "pdo", true);
        for (GameObject* o : {LightCorridor, FirstDoorAnimCollider, FirstDoorAnimOpenCollider, FirstDoorMarkCollider,
                              LampExplationCollider, VentDoorOpenCollider, VentClimpCollider, VentGhostCollider,
                              GhostColliderPerent})
            Show(o, false);
        Show(GeneratorTurnOnSound, true);
        Show(FlashAnimCollider, false);
        Show(FlashAnim2Collider, false);
        // With the corridor's lamp out he carries his own light from the start.
        Show(PlayerLight, true);
    }
}

// The waking scene belongs to the first arrival only, when the position is still 0. standUp_ keeps
// a second call from starting the routine twice, and without the position store nothing plays.
void Basement2::StartVoid() {
    if (!bp || bp->Basement2Position != 0 || standUp_) return;
    standUp_ = true;
    StartRoutine(PlayerStandUpIE(), "PlayerStandUpIE");
}

Routine Basement2::PlayerStandUpIE() {
    co_await Wait(0.001);
    Show(PlayerStandUpGO, true);
    Show(StandUpSound, true);
    Show(Guns, false);
    Enable(ccs, false);
    if (ccs) ccs->StandStill();
    for (GameObject* o : FireButtons) Show(o, false);
    for (GameObject* o : ReloadButtons) Show(o, false);
    co_await Wait(1);
    SetBool(PlayerStandUpAnim, "su", true);
    co_await Wait(12.3);
    Show(PlayerStandUpGO, false);
    Show(StandUpSound, false);
    Show(Guns, true);
    Enable(ccs, true);
    RestoreWeaponButtons();
    // The medkit's button returns only if there is a medkit to use.
    if (ms && ms->MedkitMiktarInt == 1) Show(ReloadButtons[6], true);
    // These buttons do not depend on the weapon. RestoreWeaponButtons has already dealt with 0, 1
    // and 4, and the line above with 6.
    for (size_t i : {2u, 3u, 5u, 7u, 8u, 9u}) Show(ReloadButtons[i], true);
}

// Shows buttons but hides none, so callers must hide the old ones first. Weapon 2 gives fire
// button 1 with reload buttons 1 and 4; weapon 0 has no reload button at all. Without a weapon
// store it counts as weapon 0.
void Basement2::RestoreWeaponButtons() {
    switch (gps ? gps->WeaponNumber : 0) {
        case 1:
            Show(FireButtons[0], true);
            Show(ReloadButtons[0], true);
            Show(ReloadButtons[4], true);
            break;
        case 2:
            Show(FireButtons[1], true);
            Show(ReloadButtons[1], true);
            Show(ReloadButtons[4], true);
            break;
        case 0: Show(FireButtons[2], true); break;
        default: break;
    }
}

// ---------------------------------------------------------------- zones

void Basement2::OnTriggerStay(Collider& other) {
    // Once the quit door has been taken, no zone may show a hand or start an event while the next
    // scene is loading.
    if (leaving_) return;
    const std::string& t = other.tag();
    if (t == "Door3") Show(FirstDoorHand, true);
    // The second step of the locked door: StartDoorVoid reveals FirstDoorAnimOpenCollider, and
    // this zone swaps it for FirstDoorAnimCollider, which stays until FirstDoorOpen hides it.
    if (t == "Door4") {
        Show(FirstDoorAnimCollider, true);
        Show(FirstDoorAnimOpenCollider, false);
        Show(FirstDoorMark, false);
    }
    // Without the key this zone does nothing, so he can pass it freely and come back later.
    if (t == "Door5" && bbps && bbps->DressingRoomDoorPref == 1) FirstDoorOpen();
    if (t == "Door6") LampBurst();
    if (t == "Door7") Show(Door2Hand, true);
    if (t == "Door8") {
        // Stay events repeat while he stands in the zone, so the flag lets the knocking start just
        // once.
        if (!HardDoorKnockBool) {
            HardDoorKnockBool = true;
            Show(HardKnockDoorSound, true);
        }
        // The vent opens only after Door2Void has been used. Coming here earlier brings the
        // knocking but no way on, and a later visit opens it.
        if (Door2Bool) {
            SetBool(VentDoorAnim, "vo", true);
            Show(VentOPenSound, true);
            Show(VentClimpCollider, true);
        }
    }
    // No climbing while waterbool is set, and none without a character control to ask.
    if (t == "Door9" && ccs && !ccs->waterbool) Show(VentClimpHand, true);
    if (t == "Door10") {
        Show(FlashAnimCollider, false);
        SetBool(FlashAnim, "flash", true);
        Show(ElectiricZapSound, true);
    }
    if (t == "Door11") {
        SetBool(FlashAnim, "flash2", true);
        Show(ElectiricZapSound, false);
        Show(HorrorTansionSound, false);
        Show(ElectiricZapSound2, true);
        // The routine is started together with hiding VentGhostCollider, so that repeated stay
        // events do not start it again and again.
        StartRoutine(VentGhostIe(), "VentGhostIe");
        Show(VentGhostCollider, false);
        Show(Ghosts[1], true);
    }
    if (t == "Door12") {
        Show(Ghosts[0], true);
        Show(OilCanGo, true);
        Show(GhostsCollider0, false);
    }
    if (t == "Door13") Show(OilCanHand, true);
    if (t == "Door14") Show(OilHand, true);
    // With the generator running, both of its hands stay away, so it cannot be filled or started
    // twice. A missing store counts as not running.
    const int quit = bpref2s ? bpref2s->QuitDoorInt : 0;
    if (t == "Door15" && quit == 0) Show(GeneratorOilHand, true);
    if (t == "Door16" && quit == 0) Show(GeneratorHandleHand, true);
    // This ghost waits until he carries the can, so it meets him on the way back and not on the
    // way in.
    if (t == "Door17" && bp2s && bp2s->OilCanInt == 1) {
        Show(Ghosts[2], true);
        Show(GhostsCollider2, false);
    }
    if (t == "Door18") {
        Show(QuitDoorHand, true);
        if (dns) dns->Apply(ActionText, Basement2Text::kBasement1Label);
    }
    if (t == "Door19") Show(GasCanFullHand, true);
    if (t == "Door20") Show(DrawerHand, true);
    if (t == "Door21") Show(DressingRoomKeyHand, true);
    if (t == "Door22") Show(Drawer2Hand, true);
    if (t == "Door23") Show(SawoffHand, true);
}

// Leaving any trigger hides the hands of all zones, not just its own. If he still stands in
// another zone, its next stay event shows that hand again.
void Basement2::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes walls and furniture, which are no zones
    for (GameObject* o : {FirstDoorHand, Door2Hand, VentClimpHand, OilCanHand, DressingRoomKeyHand, Drawer2Hand,
                          GasCanFullHand, GeneratorOilHand, GeneratorHandleHand, QuitDoorHand, DrawerHand, SawoffHand})
        Show(o, false);
    if (ActionText) ActionText->text.clear();
    // The filling hand is the exception: it goes only when he leaves its own zone.
    if (other.CompareTag("Door14")) Show(OilHand, false);
}

// ---------------------------------------------------------------- the gasoline room's door

void Basement2::StartDoorVoid() {
    // The flag lets the first try alone reveal the next collider. Later tries only play the closed
    // door's sound, or they would bring the collider back after Door4 had swapped it.
    if (!FirstDoorBool) {
        Show(FirstDoorAnimOpenCollider, true);
        FirstDoorBool = true;
    }
    Play(SesKaynak, CloseDoorSound);
    Show(FirstDoorHand, false);
}

// Reached from the Door5 zone once he has the key. Hiding both colliders ends the door's zones, so
// the opening sound and DoorSound run once.
void Basement2::FirstDoorOpen() {
    SetBool(FirstDoorAnim, "pdo", true);
    Show(FirstDoorMark, false);
    StartRoutine(DoorSound(), "DoorSound");
    Show(FirstDoorAnimCollider, false);
    Show(FirstDoorCollider, false);
    Play(SesKaynak, OpenDoorSound);
}

Routine Basement2::DoorSound() {
    co_await Wait(1.5);
    Show(HorrorTansionSound, true);
    Show(TakTAKSound, true);
}

// ---------------------------------------------------------------- the corridor

void Basement2::LampBurst() {
    Show(LightCorridor, false);
    Play(SesKaynak, LightPatSound);
    Show(LampExplationCollider, false);
    StartRoutine(PlayerLightTrueIE(), "PlayerLightTrueIE");
    // This runs twice in a full play. On the first pass OilInt is 0 and just the lamp goes.
    // GasCanFullTakeVoid shows LampExplationCollider again, so on the way back OilInt is 1 and the
    // generator room's door opens too.
    if (bp2s && bp2s->OilInt == 1) {
        SetBool(DoorCorridorAnim, "op", true);
        Show(DoorOpenSound2GO, true);
        // The generator room's door stands open: nothing bars its way any more.
        Show(DoorCorridorCollider, false);
    }
}

// Two seconds of darkness after the lamp has burst, before he gets his own light.
Routine Basement2::PlayerLightTrueIE() {
    co_await Wait(2);
    Show(PlayerLight, true);
}

// The first try shows Carl and sets Door2Bool, which the Door8 zone needs before it opens the
// vent.
void Basement2::Door2Void() {
    if (!Door2Bool) {
        Show(Carl, true);
        Door2Bool = true;
    }
    Play(SesKaynak, CloseDoorSound);
    Show(Door2Hand, false);
}

// ---------------------------------------------------------------- the vent

void Basement2::VentClimpVoid() {
    // Hidden at once so the zone cannot offer the climb again while one is playing; VentClimpIe
    // shows the collider at its end.
    Show(VentClimpCollider, false);
    Show(VentClimpHand, false);
    StartRoutine(VentClimpIe(), "VentClimpIe");
}

// Plays the crawl with its own figure while the player's camera, weapons and control are off. Only
// reload buttons 0 to 5 are hidden here, so only those are given back: 0, 1 and 4 by weapon, and
// 2, 3 and 5 always.
Routine Basement2::VentClimpIe() {
    co_await Wait(0.01);
    Show(PlayerAnim, true);
    Show(PlayerFlashLight, false);
    Enable(PLayerCam, false);
    Show(Guns, false);
    Enable(ccs, false);
    if (ccs) ccs->StandStill();
    for (GameObject* o : FireButtons) Show(o, false);
    for (size_t i = 0; i <= 5; ++i) Show(ReloadButtons[i], false);
    co_await Wait(12);
    // Moved while control is still off, and held for 0.2 seconds. The holder must be off again
    // before control returns below, or he could not walk away.
    Enable(b2ps, true);  // holds the player at the vent's far end
    co_await Wait(0.2);
    RestoreWeaponButtons();
    for (size_t i : {2u, 3u, 5u}) Show(ReloadButtons[i], true);
    Enable(b2ps, false);
    Show(PlayerAnim, false);
    Show(PlayerFlashLight, false);
    // The second flashlight replaces the first until VentGhostIe changes them back.
    Show(PlayerFlashLight2, true);
    Show(VentClimpCollider, true);
    Show(Guns, true);
    Enable(PLayerCam, true);
    Enable(ccs, true);
}

Routine Basement2::VentGhostIe() {
    co_await Wait(3);
    Show(PlayerFlashLight, true);
    Show(PlayerFlashLight2, false);
    if (PlayerFlashLightOp) PlayerFlashLightOp->intensity = kPlayerFlashLightIntensity;
    co_await Wait(0.01);
    Show(HorrorTansionSound2, true);
    Show(HorrorTansionSound3, true);
}

// ---------------------------------------------------------------- the gas can

void Basement2::OilCanHandVoid() {
    Show(OilCanGo, false);
    // From here on OilHandVoid starts the filling in place of asking for a can, and the Door17
    // ghost may appear.
    if (bp2s) bp2s->OilCanInt = 1;
    Show(OilCanHand, false);
    Show(GasCanIcon, true);
    Play(SesKaynak, GasCanSound);
    if (bs) bs->BasYoldaKaldikVoid();
    TurkishFirst(OilEmptyText, Basement2Text::kEmptyCan);
    Say(Basement2Text::kTookEmptyCan);
}

void Basement2::OilHandVoid() {
    Show(OilHand, false);
    const int can = bp2s ? bp2s->OilCanInt : 0;
    if (can == 0) Say(Basement2Text::kNeedCan);
    if (can == 1) StartRoutine(OilCanFillingIE(), "OilCanFillingIE");
}

// The whole filling takes 25 seconds: 0.1 before it and 24.9 of pouring. The collider and the hand
// go first so that it cannot be started twice. At the end the can is full but still stands there;
// OilInt stays 0 until GasCanFullTakeVoid.
Routine Basement2::OilCanFillingIE() {
    co_await Wait(0.1);
    Show(GasCanIcon, false);
    Show(FillingBar, true);
    Show(OilFillingCanSound, true);
    Show(OilCanGo2, true);
    Show(OilCollider, false);
    Show(OilHand, false);
    StartRoutine(FillingBarIE(24.9), "FillingBarIE");
    co_await Wait(24.9);
    // The vent shuts behind him and its zones go, so he has to carry the can back through the
    // corridor, where LampBurst opens the next door.
    SetBool(VentDoorAnim, "vo", false);
    Show(VentClimpCollider, false);
    Show(VentDoorOpenCollider, false);
    SetBool(GasCan2Anim, "gco", true);
    Enable(GasCanCollider, true);
    OilCanFullBool = true;
    Show(FullOilCanMark, true);
    // The can is full: its pouring stops.
    Show(OilFillingCanSound, false);
}

// Only the first take counts; once OilInt is 1 a second press changes nothing.
void Basement2::GasCanFullTakeVoid() {
    if (!bp2s || bp2s->OilInt != 0) return;
    bp2s->OilInt = 1;
    Show(OilCollider, false);
    if (GasCanIconImage) GasCanIconImage->color = GasCanFull;
    for (GameObject* o : {OilCanGo2, OilHand, GasCanFullHand}) Show(o, false);
    // Showing LampExplationCollider again is what arms the second LampBurst, and with it the
    // generator room's door. The can's icon, hidden during the pouring, comes back in the full
    // colour.
    for (GameObject* o : {Ghosts[3], LampExplationCollider, GasCanIcon}) Show(o, true);
    TurkishFirst(OilEmptyText, Basement2Text::kFullCan);
    Say(Basement2Text::kFilledCan);
}

// ---------------------------------------------------------------- the generator

void Basement2::GeneratorOilHandVoid() {
    Show(GeneratorOilHand, false);
    const int oil = bp2s ? bp2s->OilInt : 0;
    if (oil == 0) Say(Basement2Text::kNeedFill);
    if (oil == 1) StartRoutine(OilGeneratorFillingIE(), "OilGeneratorFillingIE");
}

// GeneratorHandleInt is set only after the 16.8 seconds of pouring, so pulling the handle too
// early still answers that the generator is empty.
Routine Basement2::OilGeneratorFillingIE() {
    co_await Wait(0.1);
    Show(FillingBar, true);
    Show(OilFillingGeneratorSound, true);
    Show(OilCanGo3, true);
    SetBool(GeneratorArrowAnim, "gao", true);
    Show(GeneratorOilCollider, false);
    StartRoutine(FillingBarIE(16.8), "FillingBarIE");
    co_await Wait(16.8);
    Show(OilFillingGeneratorSound, false);
    if (bp2s && bp2s->OilInt == 1) {
        bp2s->GeneratorHandleInt = 1;
        if (bs) bs->BasDoluDepoVoid();
        Show(OilCanGo3, false);
        Show(GasCanIcon, false);
    }
}

// The bar under the can's icon fills over the pouring's time, then goes.
Routine Basement2::FillingBarIE(double seconds) {
    constexpr double kStep = 0.1;
    RectTransform* fill = FillingBarFill ? FillingBarFill->GetComponent<RectTransform>() : nullptr;
    // The bar's own width at the start is taken as full. That is why it is put back at the end:
    // otherwise the next pouring would measure a shorter bar.
    const float full = fill ? fill->sizeDelta.x : 0.0f;
    for (double t = 0.0; t < seconds; t += kStep) {
        // The width follows the share of time gone: about 8.4 seconds into a pouring of 16.8, the
        // bar is half full.
        if (fill) fill->sizeDelta.x = full * float(std::min(1.0, t / seconds));
        // The last wait is cut to what is left, so the waits add up to the given seconds and the
        // bar does not outlast the pouring.
        co_await Wait(std::min(kStep, seconds - t));
    }
    if (fill) fill->sizeDelta.x = full;
    Show(FillingBar, false);
}

void Basement2::GeneratorHandleHandVoid() {
    const int handle = bp2s ? bp2s->GeneratorHandleInt : 0;
    if (handle == 0) Say(Basement2Text::kGeneratorEmpty);
    if (handle == 1) {
        // Turning the handle sets QuitDoorInt, which opens the way out, takes away the generator's
        // hands and raises the return visit's state in StartIe.
        Show(GeneratorTurnOnSound, true);
        SetBool(GeneratorHandleAnim, "gho", true);
        if (bpref2s) bpref2s->QuitDoorInt = 1;
    }
}

// ---------------------------------------------------------------- the way out

void Basement2::QuitDoorVoid() {
    Show(QuitDoorHand, false);
    if (leaving_) return;  // a second press would load the basement twice
    if (bpref2s && bpref2s->QuitDoorInt == 1) {
        // Set before the routine starts, so that neither another press nor a zone can act during
        // the delay.
        leaving_ = true;
        StartRoutine(Leave(*this, {Chapter::Basement1, 0.1, 2.0, OpenDoorSound, [this] {
                                       for (Behaviour* b : std::initializer_list<Behaviour*>{
                                                bp2s, bp, bbps, aps, pphs, pss, gps, ms, mss, amps, bs})
                                           Enable(b, true);
                                       // Basement1Position tells the first basement that he comes
                                       // from here; Basement2Position makes StartIe restore the
                                       // opened doors next time and keeps StartVoid from playing
                                       // the waking scene.
                                       if (bp) bp->Basement1Position = 1, bp->Basement2Position = 1;
                                   }},
                           LoadingPanel, SesKaynak),
                     "QuitDoorIE");
    } else {
        Say(Basement2Text::kNoElectricity);
    }
}


// ---------------------------------------------------------------- drawers and the shotgun

void Basement2::DrawerVoid() {
    Show(DrawerCollider, false);
    Show(DrawerHand, false);
    SetBool(DrawerAnim, "do", true);
    Play(SesKaynak, DrawerSound);
    // The key lies in the drawer only if he has not taken it on an earlier visit.
    if (bbps && bbps->DressingRoomDoorPref == 0) Show(DressingRoomKey, true);
}

void Basement2::DressingRoomKeyVoid() {
    Show(DressingRoomKey, false);
    Show(DressingRoomKeyHand, false);
    // The same number opens the door at Door5, shows the icon in StartIe and keeps the drawer
    // empty later.
    if (bbps) bbps->DressingRoomDoorPref = 1;
    Show(KeyIcon, true);
    if (dns) dns->Apply(IconText, Basement2Text::kLockerKey);
}

void Basement2::Drawer2Void() {
    Show(Drawer2Collider, false);
    Show(Drawer2Hand, false);
    SetBool(Drawer2Anim, "do", true);
    Play(SesKaynak, DrawerSound);
    // Entry 0 is still 0 while this ammo has not been taken. The check for an empty list comes
    // first, since reading entry 0 of one would be out of bounds.
    if (apps && !apps->basement2Ammo.empty() && apps->basement2Ammo[0] == 0) Show(Ammo0GO, true);
}

// Takes the shotgun and puts it in his hands at once, so the other weapons' models and buttons are
// hidden here one by one. SawoffPref keeps it from lying here again on the next visit.
void Basement2::SawoffVoid() {
    if (gps) gps->SawoffPref = 1;
    Show(SawoffHand, false);
    Show(SawoffgGO, false);
    Show(SawoffHandle, true);
    Show(RevolverHandle, false);
    Show(BaseballHandle, false);
    Show(SawoffFireButton, true);
    Show(SawoffReloadButton, true);
    Show(RevolverFireButton, false);
    Show(RevolverReloadButton, false);
    Show(BaseballAttackButton, false);
    Show(MermiImage, true);
    // Must agree with the buttons shown above: 2 is the number for which RestoreWeaponButtons
    // brings back the shotgun's.
    if (gps) gps->WeaponNumber = 2;
    if (bs) bs->BasSawoffVoid();
}

// ---------------------------------------------------------------- lines

void Basement2::TurkishFirst(Text* label, const Msg& msg) const {
    // Turkish text is written straight into the label; for other languages the choice is left to
    // Apply. Without a label or a language store the old text stays.
    if (!label || !dns) return;
    if (dns->Turkce == 1) {
        label->text = std::string(msg[Lang::Turkce]);
        return;
    }
    dns->Apply(label, msg);
}

// Each line is given its own clearing, so callers never have to remove a subtitle themselves.
void Basement2::Say(const Msg& msg) {
    TurkishFirst(SublitleText, msg);
    SubtitleLine::ClearAfter(*this, SublitleText, 5);
}

}  // namespace nl
