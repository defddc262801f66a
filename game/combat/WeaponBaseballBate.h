#pragma once
// The baseball bat: a swing at the attack button, and the short window in it when the
// bat's hit collider (tag "baseball") is live. The creature it enters takes the damage.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class AudioSource;
class BurstEffect;
class Button;
class Collider;
struct AudioClip;

class WeaponBaseballBate : public Behaviour {
public:
    bool baseColliderBool = false;  // a swing is in progress
    AudioSource* sesKaynak = nullptr;
    const AudioClip* fireSound = nullptr;
    float atesZamani = 0.0f;
    float siradakiAtes = 1.0f;
    Animator* gunAnim = nullptr;  // trigger "shot"
    bool ates = false;
    Button* BaseballFireButton = nullptr;
    BurstEffect* blood = nullptr;  // played by the creature the bat hits
    Collider* basementCollider = nullptr;
    bool EQbool = false;

    void Start() override;
    void FireButton();
    void FireVoidDown();
    void eqSoundVoid() { EQbool = true; }
    Routine baseCollidrIE();

    static constexpr double kWindowOpens = 0.75, kWindowLasts = 0.1, kRecovery = 1.0;
};

}  // namespace nl
