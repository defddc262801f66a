/*
 * Runs the finale on the roof as timed coroutines. A press on the button in Jane's zone starts the
 * cut scene, which plays its lines and ends by showing the choice panel; one of two handlers then
 * starts an ending routine, and both endings finish in the same end screen helper. Two flags keep
 * the flow single: one lets the cut scene start once, the other lets only the first choice count.
 * Dialogue passes through helpers that fill and clear one subtitle box, so a line stays up until
 * it is cleared or replaced.
 */
#include "game/chapters/roof/Roof2.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/combat/MilenaScript.h"
#include "game/meta/Basarimlar.h"
#include "game/shell/DilNumber.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/NewGamePlus.h"
#include "game/shell/StagePref.h"
#include "game/shell/ZorlukSetting.h"
#include "game/text/RoofText.h"

namespace nl {

using namespace RoofText;

// ---------------------------------------------------------------- Jane's zone

void Roof2::OnTriggerStay(Collider& other) {
    // Testing cutScene_ keeps a further stay call from bringing the button back between the press
    // and the moment JaneCutSceneIE disables JaneCollider.
    if (!other.CompareTag("Door24") || cutScene_) return;
    Show(JaneHand, true);  // no caption: she is there to see
}

void Roof2::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes the hut's walls, which are no zones
    Show(JaneHand, false);
    // Once the cut scene has begun the caption is left alone here; JaneCutSceneIE clears it
    // itself.
    if (ActionText && !cutScene_) ActionText->text.clear();
}

// ---------------------------------------------------------------- the dialogue box

void Roof2::Say(const Msg& line, Speaker who) {
    // With Speaker::Keep the text colour of the previous line stays, so a character's follow-up
    // lines need no speaker. After a change of speaker the first line must name the new one, or it
    // appears in the other's colour.
    if (SublitlesImage) SublitlesImage->color = SublitleImageColorTRUE;
    if (SublitleText && who != Speaker::Keep)
        SublitleText->color = who == Speaker::Saul ? SublitleColorSAUL : SublitleColorMILENA;
    if (dns) dns->Apply(SublitleText, line);  // no language chosen: the text stays as it is
}

// Takes a ready string instead of a Msg, so dns has no part in it and the line reads the same
// whatever the language.
void Roof2::SayText(std::string_view line, Speaker who) {
    if (SublitlesImage) SublitlesImage->color = SublitleImageColorTRUE;
    if (!SublitleText) return;
    if (who != Speaker::Keep) SublitleText->color = who == Speaker::Saul ? SublitleColorSAUL : SublitleColorMILENA;
    SublitleText->text = std::string(line);
}

// The box is made invisible by colour and empty text, not by switching its object off, so the next
// Say needs only to set both again.
void Roof2::Hide() {
    if (SublitlesImage) SublitlesImage->color = SublitleImageColorFalse;
    if (SublitleText) SublitleText->text.clear();
}

// ---------------------------------------------------------------- Jane's cut scene

void Roof2::JaneCutSceneVoid() {
    if (cutScene_) return;  // a second press before its first step switched the button off
    // Set before the routine starts, because the routine waits 0.01 s before it hides the button,
    // and a second press in that gap would start a second copy.
    cutScene_ = true;
    StartRoutine(JaneCutSceneIE(), "JaneCutSceneIE");
}

// Plays the scene from the press to the choice, about 72 seconds by its waits. It starts neither
// ending: its last step shows the panel whose buttons call ShootVoid and DontShoot.
Routine Roof2::JaneCutSceneIE() {
    co_await Wait(0.01);
    if (bs) bs->BasSadeceSopaVoid();
    Enable(bs, true);
    for (GameObject* m : MeshsGO) Show(m, false);
    // The cut scene's camera comes on before the player's goes off, with no wait between them, so
    // no frame is left without a view.
    Show(JaneCutSceneCamera, true);
    Show(MilenaGO, true);
    Enable(PlayerCamera, false);
    Show(Guns, false);
    // With the collider off the zone stops reporting the player, and the button hidden next has
    // nothing to bring it back.
    Enable(JaneCollider, false);
    Show(JaneHand, false);
    Show(AmbianceSound, false);
    Show(PLayerSpotLight, false);
    Show(SadMusic0, true);
    Show(KulubeDoors[0], false);
    Show(KulubeDoors[1], true);
    // Index 12 is the subtitle plate; hiding it with the rest of the HUD would hide the dialogue
    // too.
    for (size_t i = 0; i < UI.size(); ++i) Show(UI[i], i == 12);
    if (ActionText) ActionText->text.clear();
    co_await Wait(1.5);
    Enable(bs, false);
    Say(kJaneImHere, Speaker::Saul);
    co_await Wait(1.5);
    Hide();
    co_await Wait(1.5);
    Say(kJaneQuestion);
    co_await Wait(1.5);
    Hide();
    co_await Wait(1.5);
    Say(kJaneCry);
    Show(MilenaGO, true);
    co_await Wait(1.5);
    Hide();
    // Only when hard is 1 does bs get this second call, and it then stays enabled for the six
    // seconds up to the Enable(bs, false) below.
    if (zss && zss->hard == 1) {
        if (bs) bs->BasHardModeVoid();
        Enable(bs, true);
    }
    co_await Wait(6);
    Enable(bs, false);
    Say(kWhatDidYouDo, Speaker::Saul);
    co_await Wait(4.1);
    Hide();
    co_await Wait(1.2);
    Show(janeSleepingGO, false);
    Say(kGoodHealth, Speaker::Milena);
    co_await Wait(4.5);
    Hide();
    co_await Wait(1);
    Say(kLikeAnAnimal, Speaker::Saul);
    co_await Wait(4.1);
    Hide();
    co_await Wait(1);
    Say(kWhereIsMyDaughter);
    co_await Wait(3.8);
    Hide();
    co_await Wait(1.2);
    Say(kSafePlace, Speaker::Milena);
    co_await Wait(3.8);
    Hide();
    co_await Wait(1);
    Say(kBetweenUs, Speaker::Saul);
    co_await Wait(4.1);
    Hide();
    co_await Wait(1.2);
    Say(kUpToYou, Speaker::Milena);
    co_await Wait(4.1);
    Hide();
    // The coming line is said with Speaker::Keep, and the last speaker was Milena, so the colour
    // is turned back to Saul's here.
    if (SublitleText) SublitleText->color = SublitleColorSAUL;
    co_await Wait(1.2);
    Say(kGiveHerBack);
    Show(RevolverGO, true);
    co_await Wait(3.8);
    Hide();
    co_await Wait(1);
    Say(kKillMeAgain, Speaker::Milena);
    co_await Wait(3.8);
    Hide();
    co_await Wait(1);
    Say(kDidntKillYou, Speaker::Saul);
    co_await Wait(3.8);
    Hide();
    co_await Wait(1);
    Say(kMurderer, Speaker::Milena);
    co_await Wait(4.1);
    Hide();
    co_await Wait(2);
    Show(RevolverShootsUI, true);
}

// ---------------------------------------------------------------- the choice

void Roof2::ShootVoid() {
    if (chosen_) return;  // the other choice was taken already
    // Shared with DontShoot: whichever handler runs first sets it, and the other returns at once,
    // so two endings can't run side by side.
    chosen_ = true;
    if (RevolverCutAnim) RevolverCutAnim->SetBool("shotcut", true);
    // The flash has a routine of its own so that it can end after 0.08 s while ShootIE is still in
    // its opening wait of 1.5 s.
    StartRoutine(MuzzleIE(), "MuzzleIE");
    if (sesKaynak && GunSound) sesKaynak->PlayOneShot(GunSound);
    Show(janeDeadGO, true);
    Show(MilenaGO, false);
    Show(SadMusic0, false);
    Show(RevolverShootsUI, false);
    StartRoutine(ShootIE(), "ShootIE");
}

// The muzzle's flash: a blink of light.
Routine Roof2::MuzzleIE() {
    Show(muzzle, true);
    co_await Wait(0.08);
    Show(muzzle, false);
}

// The ending after the shot. By its waits the second shot sounds at 69.5 s, the credits buttons
// become clickable at 75 s and the end screen opens at 78 s.
Routine Roof2::ShootIE() {
    co_await Wait(1.5);
    Enable(bs, true);
    Enable(eps, true);
    // The flag is set while eps is enabled, and eps stays so for three seconds. EndScreen reads
    // the same flag much later, which is why the lock of this ending stays unshown.
    if (eps) eps->BadEndPref = 1;
    Show(UI[16], false);
    Say(kWhatThe, Speaker::Saul);
    co_await Wait(3);
    if (RevolverCutAnim) RevolverCutAnim->SetBool("Roff", true);
    Enable(eps, false);
    Hide();
    co_await Wait(1);
    if (CutSceneCameraAnim) CutSceneCameraAnim->SetBool("JaneDead", true);
    Say(kOhNo);
    co_await Wait(1);
    Show(SadMusic1, true);
    if (bs) bs->BasEndTwoVoid();
    Enable(bs, true);
    co_await Wait(3);
    Enable(bs, false);
    Hide();
    co_await Wait(3);
    Show(CryManSound, true);
    Say(kWhyKillHer);
    co_await Wait(3);
    Hide();
    co_await Wait(1);
    Say(kYouPulledIt, Speaker::Milena);
    co_await Wait(3);
    Hide();
    co_await Wait(1);
    Say(kInnocent, Speaker::Saul);
    co_await Wait(3);
    Hide();
    co_await Wait(1);
    Say(kAlsoInnocent, Speaker::Milena);
    co_await Wait(13);
    Hide();
    co_await Wait(3);
    Say(kSorryJane, Speaker::Saul);
    co_await Wait(3);
    Hide();
    co_await Wait(1.5);
    Show(RevolverGO2, true);
    Say(kGoodFather);
    co_await Wait(3);
    Hide();
    co_await Wait(1.5);
    Show(RevolverGO2, true);
    Say(kBulletsLeft, Speaker::Milena);
    co_await Wait(7);
    Hide();
    co_await Wait(1);
    if (SadSound1Source) SadSound1Source->volume = 0.6f;
    co_await Wait(4);
    Show(EkranKararmaPanel, true);
    co_await Wait(8);
    // Heard eight seconds after the dark panel was shown; the crying stops with it.
    if (sesKaynak && GunSound) sesKaynak->PlayOneShot(GunSound);
    Show(CryManSound, false);
    co_await Wait(5.5);
    CreditsClickable();
    co_await Wait(3);
    EndScreen(GoodEndKilit2, BadEndKilit2, Alt1EndKilit2, Alt2EndKilit2);
    co_await Wait(1);
    // EndScreen enabled these three; they get one second before they are switched off again.
    Enable(bs, false);
    Enable(ngps, false);
    Enable(sps, false);
}

void Roof2::DontShoot() {
    if (chosen_) return;  // the other choice was taken already
    chosen_ = true;
    StartRoutine(DontShootIE(), "DontShootIE");
    if (CutSceneCameraAnim) CutSceneCameraAnim->SetBool("DontShoot", true);
    Show(RevolverShootsUI, false);
}

// The ending without a shot: Saul lowers the revolver, Milena walks, and after the dark panel the
// scene goes on from the second camera.
Routine Roof2::DontShootIE() {
    co_await Wait(3);
    if (RevolverCutAnim) RevolverCutAnim->SetBool("Roff", true);
    Enable(eps, true);
    if (eps) eps->GoodEndPref = 1;
    Say(kCantShoot, Speaker::Saul);
    co_await Wait(2);
    if (RevolverCutAnim) RevolverCutAnim->SetBool("Roff", true);
    Enable(eps, false);
    co_await Wait(0.8);
    // Hidden 2.8 s after "Roff" was first set, so the lowering is seen before the revolver goes.
    Show(RevolverGO, false);
    co_await Wait(1.7);
    Hide();
    co_await Wait(2);
    Say(kHospital, Speaker::Milena);
    co_await Wait(3.5);
    Hide();
    co_await Wait(1);
    SayText(kQuestion, Speaker::Saul);
    co_await Wait(2);
    Hide();
    co_await Wait(2);
    Say(kStayForever, Speaker::Milena);
    co_await Wait(4);
    Hide();
    if (sesKaynak && SesCinlamasiSound) sesKaynak->PlayOneShot(SesCinlamasiSound);
    if (sesKaynak && SufferingManSound) sesKaynak->PlayOneShot(SufferingManSound);
    Show(SadMusic0, false);
    // The two filters sit on the same camera and change places here: the first goes off as the
    // second comes on.
    if (FitreGrafik1) FitreGrafik1->enabled = false;
    if (FitreGrafik2) FitreGrafik2->enabled = true;
    co_await Wait(1);
    // Milena's script is disabled from the scene's building on, so it must be enabled for
    // MilenaMoveBool to have its effect.
    Enable(ms, true);
    if (ms) ms->MilenaMoveBool = true;
    co_await Wait(2);
    Show(EkranKararmaPanel, true);
    if (EkranKararmaPanelAnim) EkranKararmaPanelAnim->SetBool("Parvex", true);
    co_await Wait(12);
    // The switch of cameras falls twelve seconds after the dark panel was shown, and Saul's lying
    // figure is put out before the new view opens.
    Show(SaulBayginGO, true);
    Show(JaneCutSceneCamera2, true);
    Show(JaneCutSceneCamera, false);
    co_await Wait(4);
    // Set while ms is still enabled; four seconds later the script is switched off and the walk
    // flag cleared.
    if (ms) ms->LookAtBool = true;
    Say(kMyHead, Speaker::Saul);
    co_await Wait(4);
    Hide();
    Enable(ms, false);
    if (ms) ms->MilenaMoveBool = false;
    co_await Wait(3);
    Show(UI[16], false);
    Say(kWhatDidYouDoToMe);
    co_await Wait(4);
    Hide();
    co_await Wait(4);
    Say(kTheBasement, Speaker::Milena);
    co_await Wait(6.5);
    Hide();
    co_await Wait(0.5);
    Say(kHisRelease);
    co_await Wait(8);
    Hide();
    co_await Wait(0.5);
    Say(kDidntDeserve, Speaker::Saul);
    co_await Wait(4.5);
    Hide();
    co_await Wait(0.5);
    Say(kWhereIsJane);
    co_await Wait(5);
    Hide();
    co_await Wait(1);
    Show(SadMusic2, true);
    Say(kGoodCondition, Speaker::Milena);
    co_await Wait(4);
    Show(SadMusic2, true);
    Hide();
    co_await Wait(1);
    Say(kOneLastTime, Speaker::Saul);
    co_await Wait(4);
    Hide();
    co_await Wait(1);
    Say(kMyMother, Speaker::Milena);
    co_await Wait(4.5);
    Hide();
    co_await Wait(0.5);
    Say(kLetMeGo, Speaker::Saul);
    co_await Wait(5);
    Hide();
    co_await Wait(1);
    Say(kNoWay, Speaker::Milena);
    co_await Wait(5);
    Hide();
    co_await Wait(0.5);
    Say(kCantKeepMe, Speaker::Saul);
    co_await Wait(5);
    Hide();
    co_await Wait(1);
    Say(kYourPrison, Speaker::Milena);
    co_await Wait(3.5);
    Hide();
    co_await Wait(0.5);
    Say(kNooo, Speaker::Saul);
    co_await Wait(3);
    Hide();
    co_await Wait(0.5);
    Say(kGameOver, Speaker::Milena);
    if (bs) bs->BasEndOneVoid();
    Enable(bs, true);
    co_await Wait(3.5);
    Hide();
    Enable(bs, false);
    co_await Wait(0.75);
    if (DoorSlapAnim) DoorSlapAnim->SetBool("doorslap", true);
    Show(IronDoorClosedSound, true);
    co_await Wait(1.8);
    Show(EkranKararmaPanel2, true);
    if (SadSound3Source) SadSound3Source->volume = 1.0f;
    co_await Wait(6);
    CreditsClickable();
    co_await Wait(1.6);
    EndScreen(GoodEndKilit, BadEndKilit, Alt1EndKilit, Alt2EndKilit);
    co_await Wait(1);
    Enable(ngps, false);
    Enable(bs, false);
    Enable(sps, false);
}

// ---------------------------------------------------------------- the end screen

void Roof2::CreditsClickable() {
    // The array has more places than the roof fills, so empty ones are skipped.
    for (Button* b : CreditsButtons)
        if (b) b->interactable = true;
}

// Shared by both endings; the caller passes its own four lock objects in the order good, bad,
// alt1, alt2.
void Roof2::EndScreen(GameObject* good, GameObject* bad, GameObject* alt1, GameObject* alt2) {
    for (GameObject* b : CreditMainMenuButton) Show(b, true);
    Enable(bs, true);
    Enable(ngps, true);
    Enable(sps, true);
    if (ngps) ngps->NewGamePlusInt = 1;
    if (sps) {
        // Moves the chapter flags from the roof to Home: one pair is cleared as the other is set,
        // so the two never both stand.
        sps->Roofbool = false;
        sps->Roof = 0;
        sps->Homebool = true;
        sps->Home = 1;
    }
    // Without eps no lock is shown, but the buttons and the chapter flags above are already done.
    if (!eps) return;
    // A lock appears for each ending whose flag is still 0. With only BadEndPref at 1, the good,
    // alt1 and alt2 locks are shown and the bad one is not.
    if (eps->GoodEndPref == 0) Show(good, true);
    if (eps->BadEndPref == 0) Show(bad, true);
    if (eps->AltEnd1Pref == 0) Show(alt1, true);
    if (eps->AltEnd2Pref == 0) Show(alt2, true);
}

void Roof2::YoutubeUrlVoid() { platform().OpenURL(YoutubeUrl); }
void Roof2::InstagranUrlVoid() { platform().OpenURL(InstagramUrl); }

}  // namespace nl
