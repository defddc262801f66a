#pragma once
// A creature: patrols between two points, chases the player once he is within sight,
// stops to attack at close range, staggers when a gun hits it, and dies when its health
// runs out. Health comes from the difficulty a second after it starts, less what it took
// in that second. It hurts the player only through its attack colliders, which its attack
// animation swings into him.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class AudioSource;
class Basarimlar;
class Collider;
class GameObject;
class GunsPrefaps;
class NavAgent;
class Transform;
class WeaponBaseballBate;
class ZorlukSetting;
struct AudioClip;

class Zombie : public Behaviour {
public:
    NavAgent* agent = nullptr;
    Transform* hedef = nullptr;   // the player
    Transform* hedef1 = nullptr;  // patrol points
    Transform* hedef2 = nullptr;
    float mesafe = 0.0f;  // distance to the player, every frame
    float gorusMesafe = 0.0f, cikisMesafe = 0.0f;  // declared; unused
    float Durma = 1.3f;   // closer than this it stops and attacks
    bool hedef1Bool = false, hedef2Bool = false;
    float gorusmesafesi = 10.0f;  // sight; 40 once hurt
    float Speed = 0.0f;
    float SpeedAfter = 1.6f, WalkSpeed = 0.9f, RunSpeed = 1.6f;
    Zombie* zc = nullptr;  // this behaviour, switched off at death
    Animator* anim = nullptr;  // float "hiz", bools "attack", "hit", "death"
    float Healt = 100.0f;
    float EasyHealt = 100.0f, NormalHealt = 125.0f, HardHealt = 150.0f, NightmareHealt = 150.0f;
    float BasebalDamage = 25.0f;
    float GorusCanInt = 100.0f;
    bool hitbool = false;  // a hit sound is due
    std::array<Collider*, 21> col{};  // hit and attack colliders, all off at death
    Collider* BaseCol = nullptr;      // what the bat strikes; on only with the bat in hand
    bool headdead = false, ustdead = false, altdead = false;
    bool hit = false;   // staggering
    bool stop = false;  // slowed after a stagger
    float StopWait = 1.0f;
    bool walk = false;  // declared; unused
    bool ghost = false;
    bool monsterbool = true;
    GameObject* ZombieSound = nullptr;
    GameObject* DeadSound = nullptr;
    GameObject* HitSound = nullptr;
    GameObject* WalkSound = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* BaseballHit = nullptr;
    const AudioClip* BaseballBloodHit = nullptr;
    float miktar = 0.6f, sayac = 1.0f;  // stagger timer and its rate
    float FalseTime = 5.0f;
    glm::vec3 poz{0.0f};
    GameObject* ZomFalse = nullptr;
    bool ghostMenzilBool = false;  // declared; unused
    WeaponBaseballBate* wbbs = nullptr;
    GunsPrefaps* gps = nullptr;
    ZorlukSetting* zss = nullptr;
    Basarimlar* bs = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    // What a gun's hit does (the weapons call it): health down by the damage, the stagger.
    void TakeGunHit(float damage);
    bool dead() const { return dead_; }

    Routine CreatureDiffucStartIE();
    Routine hitIE();
    Routine HitSoundIe();
    Routine hitanimFalseIE();
    Routine ZombieFalseIE();

private:
    void Die();
    void SetAgentOn(bool on);
    float AgentSpeed() const;
    bool dead_ = false;
    float startHealt_ = 0.0f;  // the health it started with, before the difficulty's
};

}  // namespace nl
