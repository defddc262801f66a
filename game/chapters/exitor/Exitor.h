#pragma once
// The school-entrance chapter "2SchoolExitor", on the player object: the gate, Milena's
// walk and her seated song, the locked front door, the back door with its keypad (code
// 4, 8, 6) into Block A, the basement door with the key from Block B into the basement,
// and in phase 2 the give-up ending. The footage (phase 1) is ExitorCamera's.
//
// The body's zones come through OnTriggerStay/Exit; the keypad's keys are aimed at through
// the crosshair, and their zones reach the chapter through the aim (KeypadStay/KeypadExit).
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "game/puzzles/KeypadEntry.h"

namespace nl {

class AblockPref;
class Animator;
class AudioSource;
class Basarimlar;
class BBlockPreff;
class Button;
class CameraPref;
class CharacterControl;
class Collider;
class DilNumber;
class EndsPrefabs;
class ExitorFrontDoorPrefab;
class ExitorPosition;
class MouseSensivity;
class SaveGame;
class Text;
struct AudioClip;
struct Msg;

class Exitor : public Behaviour {
public:
    GameObject* ExitorDoorHand = nullptr;    // "Door10", the gate
    GameObject* FrontDoorHand = nullptr;     // "Door11"
    GameObject* BasementDoorHand = nullptr;  // "Door12"
    GameObject* BackDoorHand = nullptr;      // "Door13"
    GameObject* Keypad4Hand = nullptr;       // the code keys 4, 8, 6
    GameObject* Keypad8Hand = nullptr;
    GameObject* Keypad6Hand = nullptr;
    GameObject* KeypadWrongHand = nullptr;
    GameObject* KeypadRedHand = nullptr;
    GameObject* KeypadGreenHand = nullptr;
    GameObject* ChestHand = nullptr;  // "chest" (the chest's lock answers it)
    GameObject* End4Hand = nullptr;   // "end4"
    GameObject* KeyIcon = nullptr;
    GameObject* BasementKeyAnimGO = nullptr;
    GameObject* ChestGO = nullptr;
    GameObject* ChestPadlockGO = nullptr;
    GameObject* Ammo0 = nullptr;
    GameObject* Ammo1 = nullptr;
    GameObject* RevolverGold = nullptr;
    GameObject* SaveGameGO = nullptr;
    GameObject* Page0GO = nullptr;
    GameObject* Page1GO = nullptr;
    GameObject* MermiImage = nullptr;
    GameObject* MilenaWalkGO = nullptr;
    GameObject* MilenaSitGO = nullptr;
    GameObject* Keypadnull = nullptr;
    GameObject* Keypad = nullptr;
    GameObject* FrontDoorNormalCollider = nullptr;
    GameObject* FrontDoorCameraCollider = nullptr;
    GameObject* MilenaWalkColliders = nullptr;
    GameObject* MilenaWalkAnimCollider = nullptr;
    GameObject* MilenaSitCollider = nullptr;
    GameObject* MilenaSitFalseCollider = nullptr;
    GameObject* end4Collider = nullptr;
    std::array<Collider*, 2> GateDoorCollider{};  // the closed gate's panels
    GameObject* PadLockMark = nullptr;
    GameObject* LOadingPanelGO = nullptr;
    bool backdordoorbool = false;             // the back door is unlocked
    bool backdordoorSoruIsaretibool = false;  // the back door or its keypad was tried: the hint gives the code
    AudioSource* Seskaynak = nullptr;
    const AudioClip* beepSound = nullptr;
    const AudioClip* passwordTrueSound = nullptr;
    const AudioClip* passwordWrongSound = nullptr;
    const AudioClip* KeyTurnSound = nullptr;
    const AudioClip* BasementDoorSound = nullptr;
    const AudioClip* BackDoorSound = nullptr;
    const AudioClip* GateDoorSound = nullptr;
    const AudioClip* ClosedDoorSound = nullptr;
    GameObject* MilenaSingSound = nullptr;
    const AudioClip* exitorDoorSound1 = nullptr;
    const AudioClip* exitorDoorSound2 = nullptr;
    const AudioClip* exitorDoorSound3 = nullptr;
    AudioSource* KeypadSound = nullptr;  // the keypad's sounds, heard from its wall
    Animator* padlockAnim = nullptr;     // bools "k0".."k9", "kred", "kgreen"
    std::array<GameObject*, 2> Cross{};  // 0 the crosshair, 1 aiming at a key
    std::vector<GameObject*> UIgo;       // hidden when the give-up ending starts
    GameObject* CreditPanel = nullptr;
    GameObject* CreditMainMenu = nullptr;
    GameObject* CreditBadKilit = nullptr;
    GameObject* CreditGoodKilit = nullptr;
    GameObject* CreditAlt1Kilit = nullptr;
    GameObject* CreditAlt2Kilit = nullptr;
    std::vector<Button*> CreditLinkButtons;
    Animator* GateDoorAnim = nullptr;          // bool "go"
    Animator* MilenaWalkAnim = nullptr;        // bool "mw"
    Animator* MilenaWalkPerantAnim = nullptr;  // bool "mwp"
    Animator* MilenaSitAnim = nullptr;         // bool "ms"
    Animator* MilenaSitPerantAnim = nullptr;   // bool "msp"
    DilNumber* dns = nullptr;
    Text* SublitleText = nullptr;
    Text* IconText = nullptr;
    Text* ActionText = nullptr;
    ExitorFrontDoorPrefab* efdp = nullptr;
    CameraPref* cps = nullptr;
    ExitorPosition* eps = nullptr;
    Behaviour* aps = nullptr;   // AmmoPrefapScript
    Behaviour* gps = nullptr;   // GunsPrefaps
    Behaviour* pphs = nullptr;  // PlayerPrefHealt
    SaveGame* sgs = nullptr;
    BBlockPreff* bbps = nullptr;
    Behaviour* apps = nullptr;  // AmmoPrefab
    Behaviour* pss = nullptr;   // PageScript
    Behaviour* ms = nullptr;    // Medkit
    MouseSensivity* mss = nullptr;
    EndsPrefabs* ep = nullptr;
    Basarimlar* bs = nullptr;
    CharacterControl* CCS = nullptr;
    Collider* BasementDoorCollider = nullptr;
    std::string youtubeLink;
    std::string InstagramLink;
    bool MelinaSignBool = false;  // Milena's seated scene has started
    bool GateDoorBool = false;    // the gate has been opened
    bool w1 = false, w2 = false, w3 = false, w5 = false, w7 = false, w9 = false, w0 = false;
    std::array<GameObject*, 3> ScGO{};  // the entry marks on the keypad's display
    KeypadEntry entry;                  // Scint, TrueBool, WrongBool
    GameObject* FlashGreen = nullptr;   // the display's flash on acceptance and refusal
    GameObject* FlashRed = nullptr;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // The keypad's zones, heard through the aim along the view.
    void KeypadStay(const std::string& tag);
    void KeypadExit(const std::string& tag);

    void ExitorDoorVoid();
    void FrontDoorVoid();
    void BackDoorVoid();
    void BasementDoorVoid();
    void End4void();
    void Youtubevoid();
    void Instagramvoid();
    void dortButtonvoid();   // key 4
    void sekizButtonvoid();  // key 8
    void altiButtonvoid();   // key 6
    void OtherButton();
    void EnterVoid();             // green key, or the automatic test
    void PasswordPanelOffVoid();  // red key

    Routine StartsPeref();
    Routine BasementKeyIE();
    Routine MilenaWalkIE();
    Routine MilenaSitIE();
    Routine MilenaSit2IE();
    Routine End4IE();
    Routine enterIE();
    Routine PasswordAnimIE();
    Routine ExitorDoorOpenSoundIE();
    Routine FlashIE(GameObject* flash);

    // The player's walking speed while Milena is seen, and the yard's after each of her
    // routines.
    static constexpr float kMilenaSpeed = 2.7f;
    static constexpr float kYardSpeed = 4.0f;
    // Milena's legs' pace (m/s) on her walk across (10 m in 2.7 s) and off the bench (3 m in 3 s).
    static constexpr float kMilenaWalkPace = 10.0f / 2.7f;
    static constexpr float kMilenaLeavePace = 1.0f;

    bool leaving() const { return leaving_; }
    bool endBegun() const { return endBegun_; }

private:
    void Remark(const Msg& msg);
    void Label(const Msg& msg);
    void HideActionButtons();
    void Aiming(bool on);
    void ClearWrongFlags();
    void CodeKey(const char* anim, int place);
    void CountPress();
    void KeypadTouched();
    void Play(const AudioClip* clip);
    void SlowWalk();
    void MilenaGetsUp();
    void NormalWalk();
    void EnableStores(bool withCamera);

    bool leaving_ = false;      // a door to another scene is being used
    bool endBegun_ = false;     // the give-up ending runs
    bool keyTurning_ = false;   // the basement key is turning
    bool walkStarted_ = false;  // Milena's walk across has started
    bool sitEnded_ = false;     // Milena's seated scene has been walked up to
};

}  // namespace nl
