#pragma once
// The vent chapter "9Vent", on the player's interaction collider: the crawl through the
// shaft behind the basement's vent room without weapons. A ghost sound and the torch's
// flicker, the black ghost flashing past, the horror girl (after her the way back is
// closed), the vent's own sound, and at the far end the grate that gives way: the fall, the
// blow, the ringing ears and the nightmare. Until the girl shows up the zone at the mouth
// offers the way back to the basement. The chapter stores nothing of its own; both ways out
// let the progress writers commit before the next scene loads.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class AudioSource;
class Basarimlar;
class Camera;
class CharacterControl;
class GameObject;
class Medkit;
class MouseSensivity;
class PlayerPrefHealt;
struct AudioClip;

class VentScript : public Behaviour {
public:
    GameObject* BlackGhost = nullptr;
    GameObject* HororGirl = nullptr;
    GameObject* BlackGhostSound = nullptr;
    GameObject* BlackGhostStartSound = nullptr;
    GameObject* VentSound = nullptr;
    GameObject* GhostStartCollider = nullptr;    // "Door12"
    GameObject* GhostCollider = nullptr;         // "Door13"
    GameObject* HorrorGirlCollider = nullptr;    // "Door14"
    GameObject* VentSoundCollider = nullptr;     // "Door15"
    GameObject* VentCutSceneCollider = nullptr;  // "Door16"
    GameObject* VentExitCollider = nullptr;      // "Door17"
    GameObject* VentExitHand = nullptr;
    Animator* FlahsLightAnim = nullptr;  // bool "flash": the torch flickers
    AudioSource* GhostastartSource = nullptr;
    Camera* PlayerCam = nullptr;
    CharacterControl* ccs = nullptr;
    GameObject* CutSceneChild = nullptr;
    GameObject* PlayerFlashLight = nullptr;
    GameObject* PlayerWalkSound = nullptr;
    Animator* VentAnim = nullptr;  // bool "vo": the grate gives way
    std::array<GameObject*, 3> FireButtons{};
    std::array<GameObject*, 3> ReloadButtons{};
    AudioSource* SesKaynak = nullptr;
    AudioSource* SesKaynakBreath = nullptr;
    const AudioClip* VentOpenSound = nullptr;
    const AudioClip* ManFailinOnGround = nullptr;
    const AudioClip* PLayerEarRing = nullptr;
    const AudioClip* ManHit = nullptr;
    GameObject* CutSceneEndPANEL = nullptr;
    GameObject* HudControls = nullptr;  // the on-screen controls, gone for the fall
    GameObject* LoadingPanel = nullptr;
    int ghostgirlint = 0;  // 1 once the horror girl has shown up
    Medkit* ms = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;
    PlayerPrefHealt* pphs = nullptr;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void VentStartVoid();
    void VentExitVoid();

    Routine GhostStartSourceIE();
    Routine BlackGhostIE();
    Routine VentCutSceneIE();

    // A way out has been taken: the scene is going, nothing else starts.
    bool leaving() const { return leaving_; }

private:
    bool leaving_ = false;
};

}  // namespace nl
