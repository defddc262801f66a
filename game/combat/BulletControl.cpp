/*
 * Tracks which pickup zones the player stands in and turns a button press into bullets or a gold
 * part. Trigger stay raises one flag per zone, AmmoTakeVoid takes the first table entry whose flag
 * is up, and Take pays it out and marks it in AmmoPrefab. On a later visit AmmoFalseIE reads those
 * marks to hide what is gone. A gold part freezes the game clock until one of the two
 * panel-closing methods is called.
 */
#include "game/combat/BulletControl.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/shell/DilNumber.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/AmmoText.h"

namespace nl {

// Table indexes and tag digits must stay within 0 to 7, because the callers here dereference the
// result without a check.
bool* BulletControl::FlagOf(int index) {
    bool* flags[8] = {&ammo0Bool, &ammo1Bool, &ammo2Bool, &ammo3Bool, &ammo4Bool, &ammo5Bool, &ammo6Bool, &ammo7Bool};
    return index >= 0 && index < 8 ? flags[index] : nullptr;
}

int* BulletControl::TakenFlag(int index) {
    if (!apps || !taken_) return nullptr;
    std::vector<int>& v = apps->*taken_;
    return index >= 0 && size_t(index) < v.size() ? &v[size_t(index)] : nullptr;
}

void BulletControl::Start() { StartRoutine(AmmoFalseIE(), "AmmoFalseIE"); }

void BulletControl::OnTriggerStay(Collider& other) {
    const std::string& tag = other.tag();
    if (tag.size() != 5 || tag.compare(0, 4, "ammo") != 0 || tag[4] < '0' || tag[4] > '7') return;
    Show(AmmoHand, true);
    *FlagOf(tag[4] - '0') = true;
}

void BulletControl::OnTriggerExit(Collider&) {
    Show(AmmoHand, false);
    // All eight drop even if another zone is still overlapped; its next stay call raises its flag
    // and the hand again.
    for (int i = 0; i < 8; ++i) *FlagOf(i) = false;
}

void BulletControl::AmmoTakeVoid() {
    // Ordinary pickups upward, the gold part last (the table lists them so).
    for (const Pickup& p : pickups_)
        if (*FlagOf(p.index)) {
            Take(p);
            return;
        }
}

void BulletControl::Take(const Pickup& p) {
    if (size_t(p.index) < Ammos.size()) Show(Ammos[size_t(p.index)], false);
    Show(AmmoHand, false);
    *FlagOf(p.index) = false;
    if (sesKaynak) sesKaynak->PlayOneShot(BulletTakeItSound);
    if (int* taken = TakenFlag(p.index)) *taken = 1;
    if (p.kind != Kind::Revolver && p.kind != Kind::Sawoff) {
        FitGold(p);
        return;
    }
    // Block A's pickup 4, for example, adds 2 to the revolver reserve and takes the message at
    // index 1.
    if (apss) (p.kind == Kind::Revolver ? apss->RevolverMagazine : apss->SawoffMagazine) += p.amount;
    const Msg* msg = p.message;
    if (!msg && p.kind == Kind::Revolver && p.amount >= 1 && p.amount <= 6) msg = &kRevolverBullets[p.amount - 1];
    if (!msg && p.kind == Kind::Sawoff && p.amount >= 1 && p.amount <= 5) msg = &kSawoffBullets[p.amount - 1];
    if (dns && msg) dns->Apply(SublitleText, *msg);
    SubtitleLine::ClearAfter(*this, SublitleText, 5);
}

void BulletControl::FitGold(const Pickup& p) {
    if (gps) {
        switch (p.kind) {
            case Kind::GoldEjector:
                if (apss) apss->RevolverMagazine += 6;
                gps->RevolverCapicity = 7;
                gps->RevolverGoldEnject = 1;
                if (GunsRenderer && GunsMetarial) GunsRenderer->material = GunsMetarial;
                break;
            case Kind::GoldGrip:
                gps->RevolverGoldBase = 1;
                gps->RevolverDamage += 30;
                if (dns) dns->Apply(WeaponGoldText, kGoldGrip);
                break;
            case Kind::GoldTrigger:
                gps->RevolverGoldTriger = 1;
                gps->RevolverDamage += 30;
                if (dns) dns->Apply(WeaponGoldText, kGoldTrigger);
                break;
            default:
                break;
        }
    }
    Show(WeaponGoldPanel, true);
    time().timeScale = 0;  // the panel holds the game until it is closed
}

void BulletControl::WeaponGoldPanelFalseVoid() {
    Show(WeaponGoldPanel, false);
    time().timeScale = 1;
    Show(GoldWeapon, false);
    // The grip and the trigger change the revolver's material here, on closing. FitGold has
    // already done so for the ejector, which is why WeaponGoldPanelOffVoid has no such step.
    if (GunsRenderer && GunsMetarial) GunsRenderer->material = GunsMetarial;
}

void BulletControl::WeaponGoldPanelOffVoid() {
    Show(WeaponGoldPanel, false);
    time().timeScale = 1;
}

Routine BulletControl::AmmoFalseIE() {
    co_await Wait(1.0);
    // While the chest is closed, or the chapter has none, chest contents are left as the scene set
    // them.
    const bool chestOpen = apps && chest_ && apps->*chest_ == 1;
    for (const Pickup& p : pickups_) {
        GameObject* o = size_t(p.index) < Ammos.size() ? Ammos[size_t(p.index)] : nullptr;
        int* taken = TakenFlag(p.index);
        if (p.kind == Kind::Revolver || p.kind == Kind::Sawoff) {
            if (!p.chest) {
                // A loose pickup is only ever hidden here; one not yet taken keeps the state the
                // scene gave it.
                if (taken && *taken == 1) Show(o, false);
            } else if (chestOpen && taken) {
                Show(o, *taken == 0);
            }
        } else if (chestOpen && gps) {
            // Gold parts go by the revolver's own fields rather than the taken marks, so a part
            // already fitted stays hidden whatever the pickup array says.
            const int found = p.kind == Kind::GoldEjector ? gps->RevolverGoldEnject
                              : p.kind == Kind::GoldGrip  ? gps->RevolverGoldBase
                                                          : gps->RevolverGoldTriger;
            if (found == 1) Show(o, false);
            else if (found == 0) Show(o, true);
        }
    }
}


}  // namespace nl
