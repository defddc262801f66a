/*
 * Plays one bat swing at a time and makes its hit collider live for only a short part of it.
 * FireButton starts the swing and baseCollidrIE, which times the collider and gives the button
 * back at the end.
 */
#include "game/combat/WeaponBaseballBate.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace nl {

void WeaponBaseballBate::Start() {
    if (basementCollider) basementCollider->enabled = false;
}

void WeaponBaseballBate::FireButton() {
    if (baseColliderBool) return;
    FireVoidDown();
    if (BaseballFireButton) BaseballFireButton->interactable = false;
    baseColliderBool = true;
    StartRoutine(baseCollidrIE(), "baseCollidrIE");
}

void WeaponBaseballBate::FireVoidDown() {
    ates = true;
    if (time().time <= atesZamani) return;
    if (gunAnim) gunAnim->SetTrigger("shot");
    if (sesKaynak) sesKaynak->PlayOneShot(fireSound);
    ates = false;
    atesZamani = float(time().time) + siradakiAtes;
}

// The collider goes live 0.75 s after the press and off again at 0.85 s; the next press is
// accepted at 1.85 s.
Routine WeaponBaseballBate::baseCollidrIE() {
    co_await Wait(kWindowOpens);
    if (basementCollider) basementCollider->enabled = true;
    co_await Wait(kWindowLasts);
    if (basementCollider) basementCollider->enabled = false;
    co_await Wait(kRecovery);
    baseColliderBool = false;
    if (BaseballFireButton) BaseballFireButton->interactable = true;
}

}  // namespace nl
