#include "game/chapters/home/Home.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/ChapterTable.h"
#include "game/chapters/ChapterExit.h"
#include "game/meta/Basarimlar.h"
#include "game/player/CharacterControl.h"
#include "game/shell/DilNumber.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/HomeText.h"

namespace nl {

namespace {

void Set(Animator* a, const char* name, bool v) {
    if (a) a->SetBool(name, v);
}

}  // namespace

// ---------------------------------------------------------------- zones

void Home::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    if (t == "Door1") Show(DoorToiletHand, true);
    if (t == "Door2") Show(DoorKhickenHand, true);
    if (t == "Nesne1") Show(KattleStoveHand, true);
    if (t == "Nesne2" && !kattleDeskbool) Show(KattleDeskHand, true);
    // The chair is offered until the player has sat down, and not once the call is over, when
    // phonefinishbool turns false.
    if (t == "Nesne3" && !chairbool && phonefinishbool) Show(SitChairHand, true);
    if (t == "Nesne4") Show(PhoneHand, true);
    if (t == "Door3") Show(ExitDoorHand, true);
    if (t == "Door4") Show(HandWashHand, true);
}

// Leaving a zone hides every button; the reach also brushes walls and furniture, which
// are not zones.
void Home::OnTriggerExit(Collider& other) {
    if (other.isTrigger) HideActionButtons();
}

// All eight are hidden without asking which zone was left; a zone the player still stands in can
// show its button again on its next OnTriggerStay.
void Home::HideActionButtons() {
    for (GameObject* b : {DoorToiletHand, DoorKhickenHand, KattleStoveHand, KattleDeskHand, SitChairHand, PhoneHand,
                          ExitDoorHand, HandWashHand})
        Show(b, false);
}

// ---------------------------------------------------------------- helpers

void Home::Remark(const Msg& msg) { SubtitleLine::Say(*this, Sublitles, dns, msg, 7); }

void Home::Line(const Msg& msg) {
    if (dns) dns->Apply(Sublitles, msg);
}

void Home::ClearLine() {
    if (Sublitles) Sublitles->text.clear();
}

// A remark about a task goes as soon as the task is done, rather than lingering for the
// rest of its time on screen; any other line stays.
void Home::ClearRemark(const Msg& msg) {
    // The text on screen is compared with the message in the selected language, so with no
    // language selected nothing is cleared.
    if (Sublitles && dns && dns->Selected() && Sublitles->text == msg[*dns->Selected()]) Sublitles->text.clear();
}

void Home::SetUiGO(bool shown) {
    // Touches the first two entries at most; anything further along UiGO keeps its state.
    for (size_t i = 0; i < 2 && i < UiGO.size(); ++i) Show(UiGO[i], shown);
}

// Cut scenes hold the body still. Once the ending at home has begun nothing gives the
// body back: the credits are the end of the game.
void Home::FreezePlayer(bool frozen) {
    if (ccs) ccs->enabled = !frozen && !altEndBegun_;
}

// ---------------------------------------------------------------- opening

void Home::GirisVoid() {
    if (girisStarted_) return;  // the opening plays once
    girisStarted_ = true;
    // From the tap on, the opening's black panel stands over the view and the HUD stays
    // away until the player has the controls, so neither flashes up in between.
    Show(GirisPanel, true);
    SetUiGO(false);
    StartRoutine(GirisPanelIe(), "GirisPanelIe");
}

Routine Home::GirisPanelIe() {
    co_await Wait(0.0001);
    Show(GirisPanelSound, true);
    Show(GirisPanel, true);
    Set(GirisPANELAnim, "gp", true);
    FreezePlayer(true);  // the panel and the cut scene hide where the body would walk
    // Matches the default of GirisPanelFade::seconds, so the backdrop has just cleared when the
    // cut scene starts. Change the two together.
    co_await Wait(12.5);
    Show(GirisPanelSound, false);
    Show(ToiletflushSound, true);
    Set(CutSecene1Anim, "HC1", true);
    SetUiGO(false);
    co_await Wait(6.5);
    Enable(PlayerCam, true);
    Enable(CutSceneCam, false);
    Show(CutSceneCamGO, false);
    Show(GirisPanel, false);
    SetUiGO(true);
    FreezePlayer(false);
    co_await Wait(0.5);
    // The wash zone is opened only after control is back, so its button does not come up during
    // the opening.
    Show(HandWashHandCollider, true);
}

// ---------------------------------------------------------------- toilet

void Home::HandWashhandVoid() {
    StartRoutine(HandWashHandIEEE(), "HandWashHandIEEE");
    ClearLine();
}

Routine Home::HandWashHandIEEE() {
    co_await Wait(0.01);
    HandWashInt = 1;
    Show(HandWashHandCam, true);
    Enable(PlayerCam, false);
    Show(HandWashHand, false);
    Show(HandWashHandCollider, false);
    FreezePlayer(true);
    SetUiGO(false);  // the basin's close-up is a picture of its own, without the HUD's buttons
    Show(HandWashSound, true);
    co_await Wait(12);
    FreezePlayer(false);
    Show(HandWashHandCam, false);
    Enable(PlayerCam, true);
    SetUiGO(true);
}

void Home::DoorToiletVoid() {
    doortoiletbool = !doortoiletbool;
    if (doortoiletbool) {
        Set(DoorToilet, "Do1", true);
        if (SesKaynak) SesKaynak->PlayOneShot(DoorOpenSound);
        if (HandWashInt == 0) Remark(HomeText::kUnwashedHands);
    } else {
        Set(DoorToilet, "Do1", false);
        if (SesKaynak) SesKaynak->PlayOneShot(DoorClosedSound);
    }
}

void Home::DoorKhickenVoid() {
    doorkhickenbool = !doorkhickenbool;
    Set(DoorKhicken, "Do1", doorkhickenbool);
    if (SesKaynak) SesKaynak->PlayOneShot(doorkhickenbool ? DoorOpenSound : DoorClosedSound);
}

// ---------------------------------------------------------------- teapot

void Home::KattleStoveVoid() {
    // Taken once: a second take would put a teapot in the hand beside the one on the table.
    if (KattleBool) return;
    Show(KattleStoveHand, false);
    Show(KattleStove1, false);
    Show(KattleHandle, true);
    KattleBool = true;
    ClearRemark(HomeText::kTeapotFirst);
    Show(KattleSound, false);
}

void Home::KattleDeskVoid() {
    // Needs the teapot in hand. Putting it down sets SitChair, which lets the chair be used, and
    // kattleDeskbool, which stops the table's zone from offering its button again.
    if (KattleBool) {
        Show(KattleDeskHand, false);
        Show(KattleHandle, false);
        Show(KattleDesk, true);
        SitChair = true;
        kattleDeskbool = true;
        ClearRemark(HomeText::kTableFirst);
        if (bs) bs->BasCaylar();
    } else {
        Remark(HomeText::kTeapotFirst);
    }
}

// ---------------------------------------------------------------- chair and telephone

void Home::SitChairVoid() {
    if (SitChair) {
        if (chairbool) return;  // sat down already: one cut scene, one minute of ringing
        StartRoutine(SitChairCutScene2IE(), "SitChairCutScene2IE");
        chairbool = true;
        Show(SitChairHand, false);
        Show(ChairMark, false);
        chaircutscenebool = true;
        // The countdown to the ending starts at the moment of sitting, alongside the cut scene, so
        // the roughly 10 seconds of that scene count towards kAltEndDelay.
        StartRoutine(AltEnd1IE(), "AltEnd1IE");
    } else if (KattleBool) {
        // The remark names the first step still missing: kTeapotFirst without the teapot,
        // kTableFirst once it is taken but not yet on the table.
        Remark(HomeText::kTableFirst);
    } else {
        Remark(HomeText::kTeapotFirst);
    }
}

Routine Home::SitChairCutScene2IE() {
    co_await Wait(0.1);
    Enable(PlayerCam, false);
    Enable(CutSceneCam2, true);
    Set(CutSecene1Anim2, "cs", true);
    SetUiGO(false);
    FreezePlayer(true);
    co_await Wait(2);
    if (!phoneOpenBool) Show(PhonehSound, true);  // an answered phone does not ring again
    co_await Wait(8);
    Enable(CutSceneCam2, false);
    if (callRunning_) co_return;  // a call that began meanwhile keeps its camera and controls
    Enable(PlayerCam, true);
    SetUiGO(true);
    FreezePlayer(false);
}

void Home::PhoneVoid() {
    // Once the phone is given up, or while the call runs, the telephone does nothing.
    if (altEndBegun_ || callRunning_) return;
    // Answering needs all three: the teapot on the table, no finished call, and the player seated.
    // Otherwise the press falls through to the close-up below.
    if (SitChair && phonefinishbool && chaircutscenebool) {
        if (phoneOpenBool) return;
        // Set before the routine starts, so a second press during its first 0.1 s is already
        // turned away.
        callRunning_ = true;
        StartRoutine(PhoneCutScene2IE(), "PhoneCutScene2IE");
        Show(PhonehSound, false);
        phoneOpenBool = true;
        return;
    }
    // Only looked at: the first press lifts the handset into a close-up, the next puts it back.
    Show(PhoneHand, true);
    bool v = !PhoneDropBool;
    Show(CutSceneCam3, v);
    Enable(PlayerCam, !v);
    Show(PhoneOn, v);
    Show(PhoneOff, !v);
    FreezePlayer(v);
    PhoneDropBool = v;
}

Routine Home::PhoneCutScene2IE() {
    auto saul = [this] {
        if (Sublitles) Sublitles->color = SublitleColorSAUL;
    };
    auto jane = [this] {
        if (Sublitles) Sublitles->color = SublitleColorJANE;
    };
    co_await Wait(0.1);
    Show(PhoneHand, false);
    Enable(PlayerCam, false);
    Show(CutSceneCam3, true);
    Show(PhoneBusySound, false);
    Show(CutScenePanel, true);
    FreezePlayer(true);
    SetUiGO(false);
    Show(PhoneOn, true);
    Show(PhoneOff, false);
    // The front door is unlocked as the call starts, though the player stays frozen until it ends.
    exitdoorbool = true;
    co_await Wait(1.3);
    Set(CutScenePanelAnim, "cso", true);
    saul();
    Line(HomeText::kCallHello);
    co_await Wait(1.3);
    ClearLine();
    co_await Wait(1);
    jane();
    Line(HomeText::kCallHelp);
    co_await Wait(2);
    ClearLine();
    co_await Wait(1);
    saul();
    Line(HomeText::kCallAlive);
    co_await Wait(5);
    ClearLine();
    co_await Wait(1);
    jane();
    Line(HomeText::kCallAttic);
    co_await Wait(5);
    ClearLine();
    co_await Wait(1);
    saul();
    Line(HomeText::kCallWho);
    co_await Wait(5);
    jane();
    ClearLine();
    co_await Wait(1);
    Line(HomeText::kCallGo);
    co_await Wait(2);
    ClearLine();
    co_await Wait(1);
    saul();
    Line(HomeText::kCallWait);
    co_await Wait(0.2);
    Show(PhoneBusySound, true);
    co_await Wait(2.5);
    ClearLine();
    Set(CutScenePanelAnim, "cso", false);
    Set(CutScenePanelAnim, "csc", true);
    co_await Wait(3);
    Enable(PlayerCam, true);
    FreezePlayer(false);
    Show(CutSceneCam3, false);
    Show(PhoneBusySound, true);
    Show(CutScenePanel, false);
    SetUiGO(true);
    Show(PhoneOn, false);
    Show(PhoneOff, true);
    // With phonefinishbool and SitChair false, a later press no longer answers but only lifts or
    // replaces the handset. phoneOpenBool stays true, so AltEnd1IE still finds the call answered.
    phonefinishbool = false;
    SitChair = false;
    callRunning_ = false;
}

// ---------------------------------------------------------------- the ending at home

Routine Home::AltEnd1IE() {
    co_await Wait(kAltEndDelay);
    // The answer is tested once, when the delay is over; a call begun a moment before is enough to
    // cancel the ending.
    if (phoneOpenBool) co_return;
    // Raised before the rest of the ending, since it blocks PhoneVoid and keeps FreezePlayer from
    // releasing the body.
    altEndBegun_ = true;
    if (ep) ep->enabled = true;
    if (bs) bs->enabled = true;
    if (ep) ep->AltEnd1Pref = 1;
    if (bs) bs->BasEndThreeVoid();
    Show(PhonehSound, false);
    FreezePlayer(true);
    for (size_t i = 0; i < 4 && i < UIgo.size(); ++i) Show(UIgo[i], false);
    Line(HomeText::kNoAnswer);
    co_await Wait(8);
    Show(CreditPanel, true);
    if (ep) ep->enabled = false;
    if (bs) bs->enabled = false;
    co_await Wait(7.6);
    Show(CreditMainMenu, true);
    if (ep) {
        // A value of 0 brings up that ending's lock. AltEnd1Pref was set to 1 above, so its own
        // lock normally stays hidden.
        if (ep->BadEndPref == 0) Show(CreditBadKilit, true);
        if (ep->GoodEndPref == 0) Show(CreditGoodKilit, true);
        if (ep->AltEnd1Pref == 0) Show(CreditAlt1Kilit, true);
        if (ep->AltEnd2Pref == 0) Show(CreditAlt2Kilit, true);
    }
    co_await Wait(0.5);
    // The links are made pressable 16.1 s after the closing line appeared: 8, then 7.6, then 0.5.
    for (Button* b : CreditLinkButtons)
        if (b) b->interactable = true;
}

// ---------------------------------------------------------------- front door

void Home::ExitDoorVoid() {
    if (leaving_) return;  // the house is left once; a second press would load twice
    if (exitdoorbool) {
        leaving_ = true;
        StartRoutine(Leave(*this, {Chapter::SchoolExitor, 0.01, 1.0, DoorOpenSound, [this] {
                                       if (mss) mss->enabled = true;
                                       if (bs) bs->enabled = true;
                                   }},
                           LOadingPanelGO, SesKaynak),
                     "ExitorDoorIE");
    } else {
        Remark(HomeText::kTooLate);
    }
}


void Home::Youtubevoid() { platform().OpenURL(youtubeLink); }
void Home::Instagramvoid() { platform().OpenURL(InstagramLink); }

}  // namespace nl
