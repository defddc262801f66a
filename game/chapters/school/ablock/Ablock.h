#pragma once
// Block A "3SchoolAblock", on the player object: the janitor's key in the toilet stall, the
// janitor's room with its drawers and lockers, the tape and the class key, the revolver,
// the geography classroom's television that plays the tape (into the footage), the Block
// B door with its keypad, the stairs door's key-card reader, and the back door to the yard.
//
// The reach of the hands in a zone shows that zone's action button; the buttons call the
// ...Void handlers, which start the ...IE routines. The scene-start handlers run when the
// player continues from the loading panel.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class AblockPosition;
class AblockPref;
class AmmoPrefab;
class AmmoPrefapScript;
class Animator;
class AudioSource;
class BBlockPreff;
class CarlAiAblock;
class Basarimlar;
class CameraPref;
class DilNumber;
class ExitorFrontDoorPrefab;
class GameObject;
class GunsPrefaps;
class Image;
class Medkit;
class MouseSensivity;
class PageScript;
class PlayerPrefHealt;
class SaveGame;
class Text;
class Transform;
struct AudioClip;
struct Msg;

class Ablock : public Behaviour {
public:
    GameObject* JanitorDoorHand = nullptr;      // "Door1"
    GameObject* ToiletDoorHand = nullptr;       // "Door2"
    GameObject* ClassDoorHand = nullptr;        // "Door3"
    GameObject* LokerDoorHand = nullptr;        // "Door4" to "Door8"
    GameObject* DrawerHand = nullptr;           // "Door9", "Door10"
    GameObject* ToiletCabinDoorHand = nullptr;  // "Door11", "Door12"
    GameObject* TapeHand = nullptr;             // "Door18"
    GameObject* TvHand = nullptr;               // "Door20"
    GameObject* SwitchButton = nullptr;         // the weapon switch, hidden when the tape plays
    GameObject* BBlockDoorHand = nullptr;       // "Door25"
    GameObject* ExitorDoorHand = nullptr;       // "Door26"
    GameObject* UpStairKeyPadHand = nullptr;    // "Door28"
    GameObject* UpStairDoorHand = nullptr;      // "Door29"
    GameObject* ChestHand = nullptr;            // "chest"
    GameObject* PasswordWorl = nullptr;
    Text* PasswordWorlText = nullptr;
    GameObject* JanitorKeyHand = nullptr;    // "Door13"
    GameObject* ClassKeyHand = nullptr;      // "Door19"
    GameObject* BasementKeyHand = nullptr;   // "Door24"
    GameObject* JanitorKey = nullptr;
    GameObject* ClassKey = nullptr;
    GameObject* BasementKey = nullptr;
    GameObject* UpstairKeyCardAnim = nullptr;
    GameObject* KeyIcon = nullptr;
    GameObject* TapeIcon = nullptr;
    Text* IconText = nullptr;
    Text* TapeText = nullptr;
    GameObject* TapeGO = nullptr;
    GameObject* TVGlichGO = nullptr;
    GameObject* TvOnGO = nullptr;       // the screen lit once the tape is in: the player's blue
    GameObject* TvPictureGO = nullptr;  // the tape's first picture, through the static
    GameObject* RevolverGO = nullptr;
    GameObject* RevolverHand = nullptr;  // "Door27"
    GameObject* JanitorKeyAnimGO = nullptr;
    GameObject* ClassKeyAnimGO = nullptr;
    GameObject* TapeAnimGO = nullptr;
    GameObject* ToiletDoorLongOpenGO = nullptr;
    GameObject* ToiletDoorNormalOpenGO = nullptr;
    int LokerInt = 0;
    int DrawerInt = 0;
    int ToiletCabinInt = 0;
    Animator* JanitorDoor = nullptr;  // bool "Do1"
    Animator* ClassDoor = nullptr;
    Animator* ToiletDoor = nullptr;
    std::vector<Animator*> LockerDoors;  // five, bool "lcd"
    Animator* ToiletCabinDoors1 = nullptr;  // bool "tdo"
    Animator* ToiletCabinDoors2 = nullptr;
    Animator* Drawer1 = nullptr;  // bool "dro"
    Animator* Drawer2 = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* SchoolDoorSound = nullptr;
    const AudioClip* LockerDoorSound = nullptr;
    const AudioClip* DrawerSound = nullptr;
    const AudioClip* ToiletCabineSound = nullptr;
    const AudioClip* KeyTurnSound1 = nullptr;
    const AudioClip* KeyTurnSound2 = nullptr;
    const AudioClip* KeyTurnSound3 = nullptr;
    const AudioClip* TapeEnjectSound = nullptr;
    const AudioClip* exitorDoorSound0 = nullptr;
    const AudioClip* exitorDoorSound1 = nullptr;
    const AudioClip* exitorDoorSound2 = nullptr;
    const AudioClip* exitorDoorSound3 = nullptr;
    std::vector<GameObject*> DrawerColliders;  // two
    std::vector<GameObject*> LockerColliders;  // five
    std::vector<GameObject*> SchoolDoorColliders;  // janitor's, classroom, toilets
    std::vector<GameObject*> ToiletCabinDoorColliders;  // two
    GameObject* ExitorDoorColliders = nullptr;
    GameObject* BlackGhostCollider1 = nullptr;
    GameObject* BlackGhostCollider2 = nullptr;
    GameObject* BlackGhostCollider3 = nullptr;
    GameObject* ChestGO = nullptr;
    GameObject* ChestPadlockGO = nullptr;
    GameObject* SaveGameGO = nullptr;
    GameObject* Page0GO = nullptr;
    GameObject* Page1GO = nullptr;
    std::vector<GameObject*> AmmosGOs;
    GameObject* MermiImage = nullptr;
    GameObject* TapeCollider = nullptr;
    GameObject* ExitDoorColider = nullptr;
    GameObject* LoadingPanelGO = nullptr;
    std::vector<GameObject*> LockerMark;  // five
    GameObject* BlackGhost1 = nullptr;
    GameObject* BlackGhost2 = nullptr;
    AblockPref* abps = nullptr;
    CameraPref* cp1 = nullptr;
    AblockPosition* abposis = nullptr;
    CarlAiAblock* carlais = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    GunsPrefaps* gps = nullptr;
    AmmoPrefab* aps = nullptr;
    AmmoPrefapScript* apps = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    SaveGame* sgs = nullptr;
    BBlockPreff* bbps = nullptr;
    PageScript* pss = nullptr;
    Medkit* ms = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;
    GameObject* UpstairKeyCardImage = nullptr;
    Text* UpstairKeyIconText = nullptr;
    DilNumber* dns = nullptr;
    Text* SublitleText = nullptr;
    Image* SublitleImage = nullptr;
    Text* ActionText = nullptr;
    glm::vec4 SublitleImageColorTrue{0.0f, 0.0f, 0.0f, 0.55f};
    glm::vec4 SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    // The zones of the two keys, taken away with their key so that no button offers a key
    // that is gone (a second take would bring back the icon of a key already used).
    GameObject* JanitorKeyZone = nullptr;
    GameObject* ClassKeyZone = nullptr;
    Transform* Eye = nullptr;           // the first-person camera: what he looks at
    GameObject* Padlock = nullptr;      // the working keypad
    GameObject* PadlockNull = nullptr;  // the inert one

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void JanitorDoorVoid();
    void ClassDoorVoid();
    void ToiletDoorVoid();
    void BBlockDoorVoid();
    void LokerDoorVoid();
    void DrawerVoid();
    void ToiletCabinDoorVoid();
    void JanitorKeyVoid();
    void ClassKeyVoid();
    void TapeHandVoid();
    void TvHandVoid();
    void BasementKeyVoid();
    void ExitorDoorVoid();
    void RevolverHoldVoid();
    void UpstairKeyPadVoid();
    void UpstairDoorVoid();
    void ablockStartVoid();
    void ABlockSublitleCameraPrefVoid();
    void AblockCameraPref2Void();

    Routine ablockStartIE();
    Routine AblockCamerapref2IE();
    Routine KeyTurnIE();
    Routine KeyTurnIE2();
    Routine TvIE();
    void CommitExit(bool withAblock, int backDoor, int ablockExit, int bblockExit);
    Routine UpstairKeyCardSoundIE();
    Routine ABlockSublitleCameraPref2IE();
    Routine BlackGhostFalseIE1();
    Routine BlackGhostFalseIE2();

    int phase() const;
    // True once a door routine has begun loading another scene (the seams guard on it).
    bool leaving() const { return leaving_; }

private:
    void Remark(const Msg& msg);
    void Caption(Text* label, const Msg& msg);
    void HideActionButtons();
    void Play(const AudioClip* clip);
    glm::vec3 BodyPosition() const;
    bool Nearer(const Collider& zone, const std::vector<GameObject*>& row, int chosen) const;
    // Opens a swinging door by its bool, its leaf going away from the player.
    void OpenDoor(Animator* door, const char* param);
    Routine TurnKeyIE(GameObject* anim, GameObject* zone, GameObject* hand, int* unlocked);
    // The stores and positioners a door's last second writes.
    void EnableStores(bool withAblock, bool withPosition, bool withSaves = true);

    bool leaving_ = false;
    bool keyTurning_ = false;
    bool startDone_ = false;
};

}  // namespace nl
