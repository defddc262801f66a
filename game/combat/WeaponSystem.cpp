/*
 * Turns a held trigger into shots, ammunition changes and creature damage for one firearm. Update
 * works in a fixed order: it shows the counts, starts a reload when the clip runs dry, casts the
 * aiming ray, counts the reload down and last of all fires. FixedUpdate moves the rounds once that
 * countdown is over, while the reload sounds run in a routine on their own clock. The counts live
 * in APS, reached through Clip() and Reserve().
 */
#include "game/combat/WeaponSystem.h"

#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "game/shell/ComfortPref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/BurstEffect.h"
#include "game/combat/GunsPrefaps.h"
#include "game/combat/Zombie.h"
#include "game/meta/Basarimlar.h"
#include "game/shell/DilNumber.h"
#include "game/text/WeaponText.h"

namespace nl {

namespace {
const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{0.41568628f, 0, 0, 1};
}  // namespace

bool WeaponSystem::IsCreatureTag(const Collider* c) {
    return c && (c->CompareTag("zombie") || c->CompareTag("zombiealt") || c->CompareTag("ZombieHead"));
}

Zombie* WeaponSystem::CreatureOf(const Collider* c) {
    if (!IsCreatureTag(c)) return nullptr;
    // The struck collider may sit on a child of the creature, so the search climbs the parents to
    // the nearest Zombie.
    for (GameObject* o = c->gameObject; o; o = o->parent())
        if (auto* z = o->GetComponent<Zombie>()) return z;
    return nullptr;
}

// Casts twice: first for a wall, then for creature zones no farther than that wall. With a wall at
// 5 and a creature at 8 the second ray stops at 5, so the wall shields it. A miss clears out, so
// no collider of an earlier frame lingers; a null camera returns before out is touched.
bool WeaponSystem::Aim(const Behaviour& from, const Camera* cam, float length, RaycastHit& out) {
    if (!cam) return false;
    const Transform& t = cam->gameObject->transform;
    glm::vec3 o = t.position(), d = t.forward();
    PhysicsWorld& world = from.scene().System<PhysicsWorld>();
    RaycastHit wall, body;
    bool w = world.Raycast(o, d, wall, length);
    bool b = world.Raycast(o, d, body, w ? wall.distance : length, 1u << kCreatureLayer, true);
    if (b && IsCreatureTag(body.collider)) {
        out = body;
        return true;
    }
    if (w) out = wall;
    else out = RaycastHit{};
    return w;
}

// Returns a reference, so writing to it changes the count held in APS. Callers check APS for null
// first.
int& WeaponSystem::Clip() { return RevolverBool ? APS->RevolverBullet : APS->SawoffBullet; }
int& WeaponSystem::Reserve() { return RevolverBool ? APS->RevolverMagazine : APS->SawoffMagazine; }
int WeaponSystem::Capacity() const { return gps ? (RevolverBool ? gps->RevolverCapicity : gps->SawoffCapicity) : 0; }

void WeaponSystem::Start() {
    EQbool = true;
    reloadZaman = reloadMaxZaman;
    if (RevolverBool) StartRoutine(ReGoldIE(), "ReGoldIE");
}

void WeaponSystem::Update() {
    if (!APS) return;
    int& clip = Clip();
    int& reserve = Reserve();
    // The offer of rewarded bullets, when clip and reserve are both empty.
    if (clip <= 0 && reserve <= 0) Show(MermiReklamButton, true);
    else if ((clip <= 0 && reserve > 0) || (clip > 0 && reserve >= 0)) Show(MermiReklamButton, false);
    if (mermiText) mermiText->text = std::to_string(clip);
    if (sarjorText) sarjorText->text = std::to_string(reserve);
    if (clip <= 0 && !reload && reserve > 0) {
        StartRoutine(ReloadSoundIE(), "ReloadSoundIE");
        reload = true;
        ates = false;
    }
    if (EQbool) {
        EQt += float(time().deltaTime);
        if (EQt >= EQzaman) {
            if (seskaynak) seskaynak->PlayOneShot(EQSound);
            EQt = 0.0f;
            EQbool = false;
        }
    }
    aimed_ = Aim(*this, cam, RHitMesafe, hit);
    if (!aimed_ || reload || !IsCreatureTag(hit.collider)) {
        if (CrossRed) CrossRed->color = kWhite;
        Show(shotDelayGO, false);
        ates = false;
    } else {
        if (CrossRed) CrossRed->color = kRed;
        // ates is still set here when the last FireVoidDown returned without firing, for instance
        // while the shot interval was running.
        if (ates) Show(shotDelayGO, true);
    }
    if (reload) {
        if (gunAnim) gunAnim->SetBool("reload", true);
        reloadZaman -= float(time().deltaTime);
        ates = false;
    }
    // Comes last so that a reload begun above already blocks the shot in this frame.
    if (atesBool) FireVoidDown();
}

void WeaponSystem::FixedUpdate() {
    if (!reload || reloadZaman > 0.0f || !APS) return;
    int& clip = Clip();
    int& reserve = Reserve();
    // Room left in the clip. With 2 of 6 loaded, 4 fit: a reserve of 3 goes in whole, giving 5 and
    // 0, while a reserve of 10 gives 6 and leaves 6.
    sarjorSayi = Capacity() - clip;
    if (gunAnim) {
        gunAnim->SetBool("reload", false);
        gunAnim->SetBool("shotB", true);
    }
    if (sarjorSayi >= reserve) {
        clip += reserve;
        reserve = 0;
    } else {
        clip += sarjorSayi;
        reserve -= sarjorSayi;
    }
    reload = false;
    reloadZaman = reloadMaxZaman;
}

void WeaponSystem::FireButton() { atesBool = true; }
void WeaponSystem::FireStopButton() { atesBool = false; }

void WeaponSystem::FireVoidDown() {
    ates = true;
    // atesZamani is the time the next shot has to wait for: after one at 10.0 with the interval at
    // 0.6, nothing fires until the clock passes 10.6.
    if (!APS || time().time <= atesZamani || Clip() < 1 || reload) return;
    Clip() -= 1;
    if (bs) bs->SadeceSopaControlVoid();  // a gun fired: "Only Baseball" is out of reach
    if (muzzleFlash) {
        // Reduced flashing: no flash of light around the gun, a smaller fire at its muzzle.
        if (!muzzleLook_) muzzleLook_ = muzzleFlash->look;
        const bool calm = ComfortValues::Read(settings()).reduceFlashing == 1;
        // Starts from the stored look at each shot; halving the current one instead would shrink
        // the fire again and again, 1 to 0.5 to 0.25.
        muzzleFlash->look = *muzzleLook_;
        if (calm) {
            muzzleFlash->look.lightRange = 0.0f;
            muzzleFlash->look.coreSize *= 0.5f;
        }
        muzzleFlash->Play();
    }
    // Where the shot lands, as the aiming ray of this frame found it.
    aimed_ = Aim(*this, cam, RHitMesafe, hit);
    if (aimed_) {
        glm::vec3 at = hit.point + glm::vec3(0, 0, -0.1f);
        glm::vec3 n = RevolverBool ? hit.normal : -hit.normal;
        glm::quat facing = glm::rotation(glm::vec3(0, 0, 1), glm::normalize(n));
        if (IsCreatureTag(hit.collider)) BloodEffeckt.Spawn(scene(), at, facing);
        else if (SawoffBool && hit.collider->CompareTag("Other")) BulletEffect.Spawn(scene(), at, facing);
    }
    if (gunAnim) gunAnim->SetTrigger("shot");
    Show(shotDelayGO, true);
    if (sesKaynak) sesKaynak->PlayOneShot(fireSound);
    atesZamani = float(time().time) + siradakiAtes;
    if (aimed_) {
        // Null for a wall, so such a shot costs a round and hurts no creature.
        if (Zombie* z = CreatureOf(hit.collider)) {
            if (Shot) {
                z->ustdead = hit.collider->CompareTag("zombie");
                z->altdead = hit.collider->CompareTag("zombiealt");
                z->headdead = hit.collider->CompareTag("ZombieHead");
            }
            z->TakeGunHit(float(gps ? (RevolverBool ? gps->RevolverDamage : gps->SawOffDamage) : 0));
        }
    }
    ates = false;
}

void WeaponSystem::ReloadVoid() {
    if (!APS || Clip() >= Capacity() || reload || Reserve() <= 0) return;
    StartRoutine(ReloadSoundIE(), "ReloadSoundIE");
    reload = true;
}

// Switches the sound objects on one after another, then all off together, ready for the next
// reload. The default waits add up to 0.1 + 7 x 0.2 + 1.0 = 2.5 s, longer than the 1.6 s reload
// timer, which this routine does not influence.
Routine WeaponSystem::ReloadSoundIE() {
    const float waits[8] = {Re1, Re2, Re3, Re4, Re5, Re6, Re7, 1.0f};
    co_await Wait(Re0);
    if (shellEffect) shellEffect->Play();  // the spent cases drop out as the gun opens
    for (int i = 0; i < 8; ++i) {
        Show(ReloadSound[size_t(i)], true);
        co_await Wait(waits[i]);
    }
    for (GameObject* o : ReloadSound) Show(o, false);
}

Routine WeaponSystem::ReGoldIE() {
    co_await Wait(1.5);
    if (!gps) co_return;
    // Read after the wait, so a value set in that time still counts. A flag other than 0 or 1
    // leaves the part's material as it is.
    const int flags[3] = {gps->RevolverGoldEnject, gps->RevolverGoldBase, gps->RevolverGoldTriger};
    for (int i = 0; i < 3; ++i) {
        MeshRenderer* r = GunsRenderer[size_t(i)];
        if (!r) continue;
        if (flags[i] == 1 && GunsMetarial[1]) r->material = GunsMetarial[1];
        else if (flags[i] == 0 && GunsMetarial[0]) r->material = GunsMetarial[0];
    }
}

void WeaponSystem::MermiReklamPanelVoid() {
    Show(MermiReklamPanel, true);
    if (dns) dns->Apply(MermiReklamText, kMermiReklam);
}

void WeaponSystem::MermiReklamPanelOffVoid() { Show(MermiReklamPanel, false); }

// Update plays the sound once EQt reaches EQzaman. EQt is not reset here, so a call during a
// pending delay does not prolong it.
void WeaponSystem::eqSoundVoid() { EQbool = true; }

}  // namespace nl
