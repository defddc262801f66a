#pragma once
// The basement's cell computer: a keypad of six keys (1, 2, 3, 0, red, green) and a screen
// of three figures. Each cell door carries its number, and that number opens it: green
// with the entry equal to a closed door's code opens that door (its two iron sounds) and
// two seconds later lets its creature out; the fifth release unlocks "Complement". The
// behaviour sits on the aim under the player's camera and hears the key zones ("Door2" to
// "Door7") it points into; the same aim takes the cabinet key ("Door8").
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class AudioSource;
class BBlockPreff;
class Basarimlar;
class BasementPosition;
class CharacterControl;
class ExitorFrontDoorPrefab;
class GameObject;
class MouseSensivity;
class PassDoorsPref;
struct AudioClip;

class BasementPassword : public Behaviour {
public:
    Animator* PasswordAnimator = nullptr;  // bools "birb", "ikib", "ucb", "sifirb", "redb", "greenb"
    Animator* Door320 = nullptr;           // the cell doors, bool "pdo" opens one
    Animator* Door203 = nullptr;
    Animator* Door303 = nullptr;
    Animator* Door023 = nullptr;
    Animator* Door032 = nullptr;
    std::array<GameObject*, 5> CreatureGO{};  // each cell's creature, in the doors' order
    GameObject* PasswordButtonHand = nullptr;
    GameObject* cabinKeyHand = nullptr;
    std::array<GameObject*, 2> CroosHair{};  // 0 the normal crosshair, 1 the keypad's
    AudioSource* Seskaynak = nullptr;
    const AudioClip* BeepSound = nullptr;
    const AudioClip* JailDoorSound = nullptr;
    const AudioClip* JailDoorSound2 = nullptr;
    bool BirBool = false, IkiBool = false, UCBool = false, SifirBool = false;  // key selected
    bool birpas = false, ikipas = false, ucpas = false, sifirpas = false;      // figure to show
    bool birtr = false, birtr2 = false, ikitr = false, uctr = false, sifirtr = false;  // digit to store
    std::array<int, 3> pas1w{9, 9, 9};  // the entry; a figure no code has, until typed
    bool RedBool = false, GreenBool = false;
    int pasint = 0;  // digits typed since the last red or green
    // The screen's figures at positions 1, 2, 3: element 0 shows 0, elements 1..3 show 1..3.
    std::array<GameObject*, 4> TvSecreenNumber1{}, TvSecreenNumber2{}, TvSecreenNumber3{};
    GameObject* cabinkeyGO = nullptr;
    BBlockPreff* bbps = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    BasementPosition* bps = nullptr;
    CharacterControl* ccs = nullptr;
    PassDoorsPref* pdps = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;

    // The codes in the order they are tried: the digits, and the door's flag.
    struct Cell {
        std::array<int, 3> code;
        Animator* BasementPassword::*door;
        int PassDoorsPref::*opened;
    };
    static const std::array<Cell, 5> kCells;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void PasswordButtonVoid();
    void CabinetKeyVoid();

    Routine StartFalseIe();
    Routine passwordScreenIE();
    Routine AnimatorButtonFalseIe();
    Routine CreatureTrueIE(int cell);

private:
    void Digit(const char* param, bool BasementPassword::*selected, bool BasementPassword::*shown,
               bool BasementPassword::*stored);
    void ClearScreen();
};

}  // namespace nl
