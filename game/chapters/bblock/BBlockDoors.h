#pragma once
// Block B's doors, on the player's interaction collider: the corridor's seven lockers, the
// three toilet stalls, the toilets' and dressing room's doors, and the two ways back to
// Block A (locked in the footage, the exit afterwards).
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class AblockPref;
class AmmoPrefab;
class AmmoPrefapScript;
class Animator;
class AudioSource;
class Basarimlar;
class BBlockPreff;
class CameraPref;
class Collider;
class DilNumber;
class ExitorFrontDoorPrefab;
class GameObject;
class GunsPrefaps;
class Medkit;
class MouseSensivity;
class PageScript;
class PlayerPrefHealt;
class StagePref;
class Text;
struct AudioClip;
struct Msg;

class BBlockDoors : public Behaviour {
public:
    GameObject* DressingRoomHand = nullptr;  // "Door8"
    GameObject* ToiletDoorHand = nullptr;    // "Door9"
    GameObject* ToiletCabinHand = nullptr;   // "Door10" to "Door12"
    GameObject* LockerHand = nullptr;        // "Door1" to "Door7"
    GameObject* ABlockDoorHand = nullptr;    // "Door14"
    GameObject* LoadingPanel = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* LockerSound = nullptr;
    const AudioClip* DoorSound = nullptr;
    const AudioClip* LockerDoorSound = nullptr;
    const AudioClip* CabinSound = nullptr;
    const AudioClip* KeySound = nullptr;
    std::array<GameObject*, 7> lMark{};  // l1Mark to l7Mark
    GameObject* dresroomMark = nullptr;
    GameObject* toiroomMark = nullptr;
    std::array<GameObject*, 3> cabiMark{};  // cabi1Mark to cabi3Mark
    GameObject* CameraAblockHand = nullptr;  // "1"
    GameObject* creautureCutSceneGO = nullptr;
    GameObject* TurnKeyAnimGO = nullptr;
    GameObject* keyIcon = nullptr;
    Text* IconText = nullptr;  // the key icon's caption, emptied with the icon
    Animator* DressingRoomDoorAnim = nullptr;  // "Do1": open
    Animator* ToiletDoorAnim = nullptr;        // "Do1": open
    std::array<Animator*, 7> LockerAnim{};     // Locker1Anim to Locker7Anim, bool "lcd"
    std::array<Animator*, 3> ToiletCabinAnim{};  // bool "tdo"
    std::array<Collider*, 7> lockerCollider{};
    std::array<Collider*, 2> doorsCollider{};  // the dressing room's, the toilets'
    std::array<Collider*, 3> cabinCollider{};
    std::array<bool, 7> lbool{};   // l1bool to l7bool
    std::array<bool, 3> tcbool{};  // tc1bool to tc3bool
    bool ABlockbool = false;
    Text* SublitleText = nullptr;
    Text* ActionText = nullptr;
    DilNumber* dns = nullptr;
    BBlockPreff* bbps = nullptr;
    AblockPref* abps = nullptr;
    CameraPref* cps = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    PageScript* pss = nullptr;
    AmmoPrefab* apps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    PlayerPrefHealt* php = nullptr;
    GunsPrefaps* gps = nullptr;
    StagePref* sps = nullptr;
    Medkit* ms = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;
    // Switched on with the stores for the way out (the save point, the positioners).
    std::vector<Behaviour*> alsoOnLeaving;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CameraAblockDoorVoid();
    void LockerVoid();
    void DressingRoomDoorVoid();
    void ToiletDoorVoid();
    void ToiletCabinVoid();
    void ABlockDoorVoid();

    Routine ABlockDoorIE();
    Routine DressDoorKeyAnimIE();

    bool toiletOpen() const { return toiletOpen_; }

private:
    void Remark(const Msg& msg);
    void Play(const AudioClip* clip);

    bool toiletOpen_ = false;
    bool keyTurning_ = false;
};

}  // namespace nl
