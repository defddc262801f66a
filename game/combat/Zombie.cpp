/*
 * Moves a creature between patrol, chase, attack, stagger and death, decided in Update from its
 * distance to the player and its health. The damage methods lower Healt and raise flags; the next
 * Update reacts to them, and calls Die once health is at or below zero. Timed routines clear some
 * of those flags again. The nav agent is switched off at close range, on a gun hit and at death.
 */
#include "game/combat/Zombie.h"

#include <glm/geometric.hpp>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/combat/BurstEffect.h"
#include "game/combat/GunsPrefaps.h"
#include "game/combat/WeaponBaseballBate.h"
#include "game/meta/Basarimlar.h"
#include "game/shell/ZorlukSetting.h"

namespace nl {

void Zombie::SetAgentOn(bool on) {
    if (agent) agent->enabled = on;
}

float Zombie::AgentSpeed() const { return agent ? agent->speed : 0.0f; }

void Zombie::Start() {
    startHealt_ = Healt;
    StartRoutine(CreatureDiffucStartIE(), "CreatureDiffucStartIE");
    Speed = SpeedAfter;
    if (agent) agent->speed = 0.0f;
}

Routine Zombie::CreatureDiffucStartIE() {
    co_await Wait(1.0);
    if (!zss) co_return;
    float h = 0.0f;
    if (zss->easy == 1) h = EasyHealt;
    else if (zss->normal == 1) h = NormalHealt;
    else if (zss->hard == 1) h = HardHealt;
    else if (zss->nightmare == 1) h = NightmareHealt;
    else co_return;  // no difficulty chosen: the authored health stands
    GorusCanInt = h;
    // A creature shown by the story can be shot before its second is up: what it took
    // counts against the difficulty's health, and one already dead stays dead.
    if (Healt <= 0.0f) co_return;
    // Authored 100, shot down to 75, with hard at 150 gives 150 - (100 - 75) = 125. GorusCanInt is
    // then 150, so Update sees the creature as hurt and widens its sight.
    Healt = h - (startHealt_ - Healt);
}

void Zombie::Update() {
    const float dt = float(time().deltaTime);
    auto walkTo = [&](Transform* p) {
        if (!agent || !p) return;
        agent->SetDestination(p->position());
        agent->speed = WalkSpeed;
        if (anim) anim->SetFloat("hiz", glm::length(agent->velocity()));
    };
    // Patrol.
    if (hedef1Bool) walkTo(hedef1);
    else if (hedef2Bool) walkTo(hedef2);

    const glm::vec3 self = gameObject->transform.position();
    if (hedef) mesafe = glm::distance(self, hedef->position());
    if (BaseCol && gps) BaseCol->enabled = gps->WeaponNumber == 0;
    // Between the two limits the sound stays as it was, so slowing to 0.05 in a stagger does not
    // cut it off.
    if (AgentSpeed() > 1.0f) Show(WalkSound, true);
    else if (AgentSpeed() <= 0.0f) Show(WalkSound, false);

    if (Healt <= 0.0f) {
        // The corpse keeps still: nothing of the chase may switch its agent on again.
        Die();
        return;
    }

    if (hedef && mesafe < gorusmesafesi) {
        if (agent) {
            agent->SetDestination(hedef->position());
            agent->speed = RunSpeed;
            if (anim) anim->SetFloat("hiz", glm::length(agent->velocity()));
        }
        hedef1Bool = hedef2Bool = false;
        if (hit && mesafe > Durma) {
            stop = true;
            StartRoutine(hitIE(), "hitIE");
        }
        // Must follow the RunSpeed set above, which would otherwise undo the slowdown; hitIE ends
        // it after StopWait.
        if (stop && agent) agent->speed = 0.05f;
        // Also brings back the agent that a gun hit switched off. Between Durma and 2.0 neither
        // the agent nor the attack changes, so a player at the edge does not make them flicker.
        if (mesafe > 2.0f) {
            SetAgentOn(true);
            if (anim) anim->SetBool("attack", false);
        }
        if (mesafe < Durma) {
            SetAgentOn(false);
            if (agent) agent->speed = 0.0f;
            if (anim) anim->SetBool("attack", true);
            glm::vec3 to = poz - self;
            // Dropping the height keeps it upright. atan2(x, z) gives yaw 0 along +z and 90 along
            // +x; a direction of almost no length keeps the old rotation.
            to.y = 0.0f;
            if (glm::length(to) > 1e-3f)
                gameObject->transform.SetRotation(EulerDegrees({0.0f, glm::degrees(std::atan2(to.x, to.z)), 0.0f}));
            glm::vec3 p = hedef->position();
            poz = glm::vec3(p.x, self.y, p.z);
        }
        if (hit) {
            // With the defaults the first stagger lasts 0.6 s and later ones 0.04 s, as the timer
            // is rearmed with 0.04.
            miktar -= dt * sayac;
            if (miktar <= 0.0f) {
                miktar = 0.04f;
                if (anim) anim->SetBool("hit", false);
                hit = false;
            }
        }
    }
    if (hitbool) {
        Show(HitSound, true);
        StartRoutine(HitSoundIe(), "HitSoundIe");
    }
    if (Healt < GorusCanInt) gorusmesafesi = 40.0f;
}

void Zombie::Die() {
    dead_ = true;
    if (anim) anim->SetBool("death", true);
    if (agent) agent->speed = 0.0f;
    Show(WalkSound, false);
    Show(DeadSound, true);
    // Cleared before counting, so a repeated call does not count the same death twice.
    if (monsterbool) {
        monsterbool = false;
        if (bs) bs->CountMonsterDeath();
    }
    if (ghost) {
        ghost = false;
        if (bs) bs->CountGhostDeath();
    }
    SetAgentOn(false);
    for (Collider* c : col)
        if (c) c->enabled = false;
    Show(ZombieSound, false);
    StartRoutine(ZombieFalseIE(), "ZombieFalseIE");
    if (zc) zc->enabled = false;
}

void Zombie::TakeGunHit(float damage) {
    Healt -= damage;
    if (anim) anim->SetBool("hit", true);
    SetAgentOn(false);
    hit = true;
    hitbool = true;
}

// Leaves the hit flag alone, so a bat blow does not slow the creature; hitanimFalseIE ends the
// animation instead. At 25 a blow, 100 health takes four.
void Zombie::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("baseball")) return;
    hitbool = true;
    Healt -= BasebalDamage;
    if (anim) anim->SetBool("hit", true);
    if (wbbs && wbbs->blood) wbbs->blood->Play();
    if (sesKaynak) {
        sesKaynak->PlayOneShot(BaseballBloodHit);
        sesKaynak->PlayOneShot(BaseballHit);
    }
    StartRoutine(hitanimFalseIE(), "hitanimFalseIE");
}

// Reaching one patrol point selects the other. The chase clears both flags, so touching a point
// also puts the creature back on patrol. Zero health from the resurrect tag makes the next Update
// call Die.
void Zombie::OnTriggerStay(Collider& other) {
    if (other.CompareTag("resurrect")) {
        Healt = 0.0f;
    } else if (other.CompareTag("h1")) {
        hedef1Bool = false;
        hedef2Bool = true;
    } else if (other.CompareTag("h2")) {
        hedef2Bool = false;
        hedef1Bool = true;
    }
}

Routine Zombie::hitIE() {
    co_await Wait(StopWait);
    stop = false;
    if (agent) agent->speed = Speed;
}

Routine Zombie::HitSoundIe() {
    co_await Wait(1.0);
    Show(HitSound, false);
    hitbool = false;
}

Routine Zombie::hitanimFalseIE() {
    co_await Wait(0.5);
    if (anim) anim->SetBool("hit", false);
}

Routine Zombie::ZombieFalseIE() {
    co_await Wait(FalseTime);
    Show(ZomFalse, false);
}

}  // namespace nl
