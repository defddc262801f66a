#include "game/chapters/bblock/BBlock.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/shell/DilNumber.h"
#include "game/shell/StagePref.h"
#include "game/text/BBlockText.h"

namespace nl {

int BBlock::Phase() const { return cps ? cps->cameramanPref : 0; }

bool BBlock::KeyOnBody() const {
    const int phase = Phase();
    if (phase != 2 && phase != 3) return false;
    if (!efdps) return phase == 2;
    return efdps->BasementKeyPref == 0 && efdps->BasementDoorPref == 0;
}

void BBlock::Start() { StartRoutine(BBlockStartIE(), "BBlockStartIE"); }

// ---------------------------------------------------------------- zones

void BBlock::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Voice")) CreatureSoundVoid();
}

void BBlock::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    if (t == "Door13" && KeyOnBody() && BasementKey && BasementKey->activeSelf()) Show(BasementKeyHand, true);
    if (t == "Door29" && UpstairKeyCard && UpstairKeyCard->activeSelf()) Show(UpstairKeyCardHand, true);
    if (t == "chest") Show(ChestHand, true);
}

void BBlock::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;
    Show(BasementKeyHand, false);
    Show(UpstairKeyCardHand, false);
    Show(ChestHand, false);
}

// ---------------------------------------------------------------- lines

void BBlock::Line(const Msg& msg) {
    if (dns) dns->Apply(SublitleText, msg);
}

void BBlock::Backing(bool on) {
    if (SublitlesImage) SublitlesImage->color = on ? SublitleImageColorTRUE : SublitleImageColorFalse;
}

// ---------------------------------------------------------------- start

Routine BBlock::BBlockStartIE() {
    co_await Wait(2);
    for (Behaviour* b : std::initializer_list<Behaviour*>{efdps, cps, dns, abps, bbps, gps, apps, aps, php, ms, sps})
        Enable(b, false);
    const int phase = Phase();
    // The body lies in the toilets once the footage has ended; while it runs the cameraman
    // is the one holding the camera.
    Show(ToiletCameraman, phase != 1);
    if (KeyOnBody()) Show(BasementKey, true);
    if (bbps && bbps->DressingRoomDoorPref == 1) {
        Show(BasementKeyIcon, true);
        if (dns) dns->Apply(IconText, BBlockText::kLockerKeyIcon);
    }
    if (phase == 1) {
        Show(BasementKeyIcon, true);
        for (GameObject* o : {ChestGO, RevolverGoldGO, ChestPadlockGO, Page0GO, Page1GO, mermiImage, MedkitGO,
                              MedkitUseButton})
            Show(o, false);
        for (GameObject* o : AmmosGOs) Show(o, false);
        if (dns) dns->Apply(IconText, BBlockText::kBasementKeyIcon);
    }
    // The way back to Block A opens for the father whenever he came in (before the tape as
    // well: the door he entered by would otherwise hold him here); only the footage keeps it.
    if (phase != 1) Show(ABlockDoorCollider, true);
    if (abps && abps->UpStairKeyCard == 1) {
        Show(UpstairKeyCard, false);
        Show(UpstairKeyCardImage, true);
        if (dns) dns->Apply(UpstairKeyIconText, BBlockText::kKeycardIcon);
    }
}

// ---------------------------------------------------------------- the father's lines

void BBlock::BBlockSublitleStartVoid() {
    if (subtitleStarted_) return;
    subtitleStarted_ = true;
    StartRoutine(BBlockSublitleStart(), "BBlockSublitleStart");
}

Routine BBlock::BBlockSublitleStart() {
    co_await Wait(2);
    if (Phase() == 2) {
        Backing(true);
        Line(BBlockText::kCameramanTookKey);
        co_await Wait(6);
    }
    Backing(false);
    if (SublitleText) SublitleText->text.clear();
}

// The creature of the footage is heard once; the phase turns to 3 whether or not the key
// was taken first (KeyOnBody keeps it takeable).
void BBlock::CreatureSoundVoid() {
    if (Phase() != 2 || creatureSoundStarted_) return;
    creatureSoundStarted_ = true;
    StartRoutine(CreatureSoundIE(), "CreatureSoundIE");
}

Routine BBlock::CreatureSoundIE() {
    co_await Wait(2);
    Show(CreatureGo, true);
    Show(GrowlSound, true);
    co_await Wait(2);
    Backing(true);
    if (cps) cps->cameramanPref = 3;
    Line(BBlockText::kSameVoice);
    co_await Wait(5);
    Backing(false);
    if (SublitleText) SublitleText->text.clear();
}

// ---------------------------------------------------------------- the key and the key card

void BBlock::BasementKeyVoid() {
    if (!KeyOnBody()) return;  // taken once: a second press would count the achievement again
    Show(BasementKey, false);
    Show(BasementKeyHand, false);
    Show(BasementKeyIcon, true);
    if (efdps) efdps->BasementKeyPref = 1;
    if (bs) bs->BasCesetTheiftVoid();
    if (dns) dns->Apply(IconText, BBlockText::kBasementKeyIcon);
}

void BBlock::UpstairKeyCardVoid() {
    if (abps && abps->UpStairKeyCard != 0) return;  // taken (or used) already
    Show(UpstairKeyCard, false);
    Show(UpstairKeyCardHand, false);
    if (abps) abps->UpStairKeyCard = 1;
    Show(UpstairKeyCardImage, true);
    if (dns) dns->Apply(UpstairKeyIconText, BBlockText::kKeycardIcon);
}

}  // namespace nl
