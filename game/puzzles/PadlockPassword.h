#pragma once
// Block A's wall keypad, the way into Block B (code 3, 5, 7). The player aims at a key
// through the crosshair: the behaviour sits on the aim collider under the first-person
// camera, and each key is a small zone tagged with its digit ("exit" the red key, "enter"
// the green one, "Sun" the keypad's face). The key's action button presses it; the entry
// follows KeypadEntry. Once accepted, the working keypad (with its zones) gives way to the
// inert one, whose zone "Nesne1" only remarks.
#include <array>

#include "engine/core/Behaviour.h"
#include "game/puzzles/KeypadEntry.h"

namespace nl {

class AblockPref;
class Animator;
struct AudioClip;
class AudioSource;
class DilNumber;
class GameObject;
class Text;

class PadlockPassword : public Behaviour {
public:
    Animator* padlockAnim = nullptr;  // bools "k0".."k9", "kgreen", "kred"
    AudioSource* Seskaynak = nullptr;
    const AudioClip* beepSound = nullptr;
    const AudioClip* passwordTrueSound = nullptr;
    const AudioClip* passwordWrongSound = nullptr;
    const AudioClip* exitorDoorSound1 = nullptr;
    const AudioClip* exitorDoorSound2 = nullptr;
    const AudioClip* exitorDoorSound3 = nullptr;
    bool w1 = false, w2 = false, w4 = false, w6 = false, w8 = false, w9 = false, w0 = false;
    std::array<GameObject*, 3> ScGO{};  // entry marks on the display
    GameObject* Keypadnull = nullptr;
    GameObject* Keypad = nullptr;
    GameObject* Passwordwordl = nullptr;
    GameObject* Keypad3Hand = nullptr;
    GameObject* Keypad5Hand = nullptr;
    GameObject* Keypad7Hand = nullptr;
    GameObject* KeypadWrongHand = nullptr;
    GameObject* KeypadRedHand = nullptr;
    GameObject* KeypadGreenHand = nullptr;
    GameObject* PadlockNullHand = nullptr;
    GameObject* PadLockMark = nullptr;
    std::array<GameObject*, 2> Cross{};  // 0 normal, 1 aiming at a key
    KeypadEntry entry;                   // TrueBool, WrongBool, Scint
    AblockPref* abps = nullptr;
    DilNumber* dns = nullptr;
    Text* SublitleText = nullptr;
    // The display's flash: green on acceptance, red on refusal (each shown 0.4 s).
    GameObject* FlashGreen = nullptr;
    GameObject* FlashRed = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void ucButtonvoid();    // key 3
    void besButtonvoid();   // key 5
    void yediButtonvoid();  // key 7
    void OtherButton();
    void PasswordPanelOffVoid();  // red key
    void EnterVoid();             // green key, or the automatic test
    void PadlockNullVOid();       // the inert keypad

    Routine enterIE();
    Routine PasswordAnimIE();
    Routine ExitorDoorOpenSoundIE();
    Routine FlashIE(GameObject* flash);

private:
    void CodeKey(const char* anim, int place);
    void CountPress();
    void Aiming(bool on);
    void ClearWrongFlags();
    void Play(const AudioClip* clip);
};

}  // namespace nl
