#pragma once
// The nightmare "7Nightmare", on the player's interaction collider: Saul wakes on a roof
// that is not quite the school's, opens the fence door and the hut door, finds Jane, who
// vanishes before his eyes, and then has to watch Milena shoot her. The dream ends by
// loading the second basement, where he wakes for real. It stores nothing of its own and
// always plays from the start.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class PathDriver;
class AudioSource;
class Basarimlar;
class Camera;
class CharacterControl;
class Collider;
class DilNumber;
class GameObject;
class Text;
struct AudioClip;

class Dream : public Behaviour {
public:
    CharacterControl* ccs = nullptr;
    Camera* PlayerCam = nullptr;
    Camera* SaulWakeUpCAM = nullptr;
    GameObject* JaneCheckCAM = nullptr;
    GameObject* MilenaShootCAM = nullptr;
    Animator* SaulWakeUpCAMAnim = nullptr;   // bool "saulwake"
    Animator* JaneCheckCAMAnim = nullptr;    // bool "jcc"
    PathDriver* JaneCheckPath = nullptr;     // the close-up's push-in, started again on a replay
    Animator* MilenaShootCAMAnim = nullptr;  // bool "msca"
    GameObject* SaulWakeUpGO = nullptr;
    GameObject* Guns = nullptr;
    GameObject* FanceDoorHand = nullptr;   // "Door1"
    GameObject* KulubeDoorHand = nullptr;  // "Door2"
    GameObject* JaneHand = nullptr;        // "Door24"
    GameObject* FenceDoorCollider = nullptr;
    GameObject* KulubeDoorCollider = nullptr;
    GameObject* MilenaShootCollider = nullptr;  // "Door3"
    Collider* JaneCollider = nullptr;
    GameObject* Jane1GO = nullptr;
    GameObject* Jane2GO = nullptr;
    GameObject* Milena1GO = nullptr;
    Animator* FanceDoorAnim = nullptr;  // bool "fdo"
    Animator* KulbeDoorAnim = nullptr;  // bool "cedo"
    Animator* MilenaAnim = nullptr;     // bool "mr": she raises the revolver
    Animator* JaneAnim = nullptr;       // bool "jd": Jane falls
    AudioSource* sesKaynak = nullptr;
    const AudioClip* FanceDoorSound = nullptr;
    const AudioClip* KulubeDoorSound = nullptr;
    const AudioClip* RevolverSound = nullptr;
    const AudioClip* RiseSound = nullptr;
    GameObject* BreatingSound = nullptr;
    GameObject* JaneCrySound = nullptr;
    GameObject* AtfosferSound = nullptr;
    GameObject* StepSound = nullptr;
    GameObject* MuzzleFlash = nullptr;
    Text* SublitleText = nullptr;
    DilNumber* dns = nullptr;
    std::array<GameObject*, 12> UI{};  // the HUD; 9 and 10 are the stick and the look area
    GameObject* LoadingPanel = nullptr;
    Basarimlar* bs = nullptr;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void DreamStartVoid();
    void FanceDoorVoid();
    void KulubeDoorVoid();
    void JaneVoid();

    Routine UIFalse();
    Routine DreamStartIE();
    Routine JaneIE();
    Routine MilenaShootIE();

private:
    void ShowUI(bool shown, size_t from, size_t to);
    void PlayerView(bool on);
    Routine MuzzleFlashIE();
    bool started_ = false;  // the wake-up has begun
    bool janeRunning_ = false;
    bool shooting_ = false;
};

}  // namespace nl
