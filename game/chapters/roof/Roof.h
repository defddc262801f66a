#pragma once
// The roof "10SchoolRoof", on the player's interaction collider: the two doors of the
// chain-link fence and the locked hut. The first fence door ("Door7") opens once and lets
// out the three creatures behind it; the second ("Door6") opens the way to the hut; the hut
// door ("Door1") only rattles until the electrical panel unlocks it.
#include <array>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class AudioSource;
class DilNumber;
class GameObject;
class Text;
struct AudioClip;

class Roof : public Behaviour {
public:
    GameObject* KulubeDoorHand = nullptr;  // "Door1"
    GameObject* FenceDoorHand = nullptr;   // "Door7"
    GameObject* FenceDoorHand2 = nullptr;  // "Door6"
    std::array<GameObject*, 3> Creature{};
    Animator* FenceDoor1Anim = nullptr;  // bool "fdo"
    Animator* FenceDoor2Anim = nullptr;  // bool "fdo"
    GameObject* FenceDoor1Collider1 = nullptr;
    GameObject* FenceDoor1Collider2 = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* fenceDoorSound = nullptr;
    const AudioClip* lockedDoorSound = nullptr;
    int FenceDoorInt = 0;
    // The caption of the shown button (ours: the roof's buttons have none of their own).
    Text* ActionText = nullptr;
    DilNumber* dns = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void KulubeDoorVoid();
    void FenceDoor1Void();
    void FenceDoor2Void();
};

}  // namespace nl
