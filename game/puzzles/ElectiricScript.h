#pragma once
// The roof's electrical panel, on the player's interaction collider: six switches of three
// positions each beside the hut. Standing at a switch ("Door10" .. "Door15") shows the hand
// button; each press moves that switch to its next position. When the six read 2 0 1 1 0 2
// the hut door unlocks and opens, and the panel's zones go away. It stores nothing: every
// load of the scene starts from the switches' authored positions.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class AudioSource;
class GameObject;
struct AudioClip;

class ElectiricScript : public Behaviour {
public:
    Animator* sw1 = nullptr;  // bools "sw0", "sw1", "sw2" show positions 0, 1, 2
    Animator* sw2 = nullptr;
    Animator* sw3 = nullptr;
    Animator* sw4 = nullptr;
    Animator* sw5 = nullptr;
    Animator* sw6 = nullptr;
    int sw1Int = 0, sw2Int = 0, sw3Int = 0, sw4Int = 0, sw5Int = 0, sw6Int = 0;
    bool sw1Bool = false, sw2Bool = false, sw3Bool = false, sw4Bool = false, sw5Bool = false, sw6Bool = false;
    GameObject* KulubeDoorCollider = nullptr;
    Animator* KulubeDoorAnim = nullptr;  // bool "cedo" opens the hut door
    std::array<GameObject*, 6> ElektiricColliders{};
    AudioSource* sesKaynak = nullptr;
    const AudioClip* SwSound1 = nullptr;  // to position 0 or 1
    const AudioClip* SwSound2 = nullptr;  // to position 2
    const AudioClip* JailDoorSound = nullptr;
    const AudioClip* DoorOpenSound = nullptr;
    GameObject* ElectiricHand = nullptr;

    static constexpr std::array<int, 6> kCombination{2, 0, 1, 1, 0, 2};

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SwVoid();
    Routine KulubeDoorOpenIE();

    // Shows every switch's authored position on its animator (the scene's start).
    void ShowPositions();
    bool opening() const { return opening_; }

private:
    void Select(int which);
    bool opening_ = false;  // the combination is in and the door is on its way
};

}  // namespace nl
