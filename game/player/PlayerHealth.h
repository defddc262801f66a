#pragma once
// Damage, death and coming back to life. A creature's attack collider entering the
// player's zone takes 18 health; at 0 the death camera, blood overlay, death sound and
// game-over panel come up. The panel replays the scene or, once per scene load, brings the
// player back with half health and a second in which hits do no harm.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class AudioSource;
class Button;
class GameObject;
class Image;
class PlayerPrefHealt;
class Text;
struct AudioClip;

class PlayerHealth : public Behaviour {
public:
    GameObject* deadCam = nullptr;
    GameObject* mainCam = nullptr;
    Animator* DeadBloodImage = nullptr;  // bool "dead"
    GameObject* deadSound = nullptr;
    bool dead = false;
    bool deadSoundBool = true;  // the game-over sound has not played in this scene yet
    Image* resurrectImage = nullptr;
    Button* resurrectButton = nullptr;
    bool resurectBool = false;  // the invulnerable second after coming back
    Animator* hitPanim = nullptr;  // bool "phit"
    AudioSource* sesKaynak = nullptr;
    const AudioClip* playerHitSound = nullptr;
    const AudioClip* GameOverSound = nullptr;
    Text* healthText = nullptr;
    GameObject* GameOverPanel = nullptr;
    PlayerPrefHealt* pphs = nullptr;

    static constexpr int kHitDamage = 18;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void LateUpdate() override;

    void TekrarOyna();     // replay the scene
    void resurrectVoid();  // come back to life

    Routine GameOverPanelIE();
    Routine resurrectIE();

private:
    void DeathView();
};

}  // namespace nl
