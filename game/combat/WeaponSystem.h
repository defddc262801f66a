#pragma once
// A firearm (the revolver's instance or the shotgun's): the aiming ray and crosshair,
// firing at the shot interval while the attack button is held, the reload with its
// sound sequence, the clip and reserve read-out and the out-of-ammunition offer.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/BurstEffect.h"
#include "game/combat/EffectTemplate.h"

namespace nl {

class AmmoPrefapScript;
class Animator;
class AudioSource;
class Basarimlar;
class BurstEffect;
class Camera;
class DilNumber;
class GameObject;
class GunsPrefaps;
class Image;
class Material;
class MeshRenderer;
class Text;
class Zombie;
struct AudioClip;

class WeaponSystem : public Behaviour {
public:
    RaycastHit hit;
    std::array<std::shared_ptr<Material>, 2> GunsMetarial{};  // plain, gold
    std::array<MeshRenderer*, 3> GunsRenderer{};  // revolver ejector, grip, trigger
    EffectTemplate BulletEffect, BloodEffeckt;
    float RHitMesafe = 60.0f;
    float Re0 = 0.1f, Re1 = 0.2f, Re2 = 0.2f, Re3 = 0.2f, Re4 = 0.2f, Re5 = 0.2f, Re6 = 0.2f, Re7 = 0.2f;
    std::array<GameObject*, 8> ReloadSound{};
    int sarjorSayi = 0;
    float atesZamani = 0.0f;
    float siradakiAtes = 0.6f;
    float reloadZaman = 1.6f;
    float reloadMaxZaman = 1.6f;
    bool ates = false;
    bool reload = false;
    GameObject* shotDelayGO = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* fireSound = nullptr;
    float EQt = 0.0f, EQzaman = 0.3f;
    bool EQbool = false;
    AudioSource* seskaynak = nullptr;
    const AudioClip* EQSound = nullptr;
    Animator* gunAnim = nullptr;  // trigger "shot"; bools "reload", "shotB"
    BurstEffect* muzzleFlash = nullptr;
    Text* mermiText = nullptr;   // clip
    Text* sarjorText = nullptr;  // reserve
    Camera* cam = nullptr;
    bool Shot = false, Fire = false, atesBool = false, atesStop = false;
    GameObject* MermiReklamButton = nullptr;
    GameObject* MermiReklamPanel = nullptr;
    Image* CrossRed = nullptr;
    bool RevolverBool = false, SawoffBool = false;
    AmmoPrefapScript* APS = nullptr;
    GunsPrefaps* gps = nullptr;
    DilNumber* dns = nullptr;
    Text* MermiReklamText = nullptr;
    // A gun fired forfeits "Only Baseball".
    Basarimlar* bs = nullptr;
    // The spent cases dropping out when a reload opens the gun.
    BurstEffect* shellEffect = nullptr;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void FireButton();
    void FireStopButton();
    void FireVoidDown();
    void ReloadVoid();
    void MermiReklamPanelVoid();
    void MermiReklamPanelOffVoid();
    void eqSoundVoid();

    Routine ReGoldIE();
    Routine ReloadSoundIE();

    // The creature a struck collider belongs to, if any.
    static Zombie* CreatureOf(const Collider* c);
    static bool IsCreatureTag(const Collider* c);
    // The aiming ray: the nearer of a wall and a creature's hit zone (those are triggers).
    static bool Aim(const Behaviour& from, const Camera* cam, float length, RaycastHit& out);

    static constexpr int kCreatureLayer = 8;

private:
    int& Clip();
    int& Reserve();
    int Capacity() const;
    bool aimed_ = false;
    std::optional<BurstEffect::Look> muzzleLook_;  // the flash as authored, before reduced flashing
};

}  // namespace nl
