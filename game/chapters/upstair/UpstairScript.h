#pragma once
// The upper floor "8SchoolUstKat 1", on the player's interaction collider. Milena crosses
// the corridor in slow motion and the library door slams; the note on the terrace gives
// the locker's dial padlock its combination; the locker holds the principal's office key,
// the office drawer the library key, and the office door slams shut behind the player
// until Milena has shown herself; under the library's advice desk a secret button moves a
// shelf aside, and the stair button in the room behind it unlocks the roof door. Nothing of
// this is stored: the chapter starts over with every load of its scene.
#include <array>

#include "engine/core/Behaviour.h"

namespace nl {

class AmmoPrefab;
class AmmoPrefapScript;
class Animator;
class AudioSource;
class Basarimlar;
class Camera;
class CharacterControl;
class Collider;
class DilNumber;
class GameObject;
class GunsPrefaps;
class Medkit;
class MouseSensivity;
class MoveRuller;
class PageScript;
class PlayerPrefHealt;
class Text;
struct AudioClip;
struct Msg;

class UpstairScript : public Behaviour {
public:
    // The three appearances of Milena and the ghost behind the library door.
    GameObject* milenaGO = nullptr;
    GameObject* milenaGO2 = nullptr;
    GameObject* milenaGO3 = nullptr;
    GameObject* LibraryDoorGhost = nullptr;
    float LadderSoundTime2 = 0.0f, LadderSoundTime3 = 0.0f;  // not used
    std::array<GameObject*, 2> LibraryDoorGO{};  // 0 the open library side door, 1 its slammed version
    GameObject* PrincipalsKeyGO = nullptr;
    GameObject* PrincipalsKeyAnimGO = nullptr;
    GameObject* LibraryKeyGO = nullptr;
    GameObject* LibraryKeyAnimGO = nullptr;
    GameObject* PrincipalsRoomDoor = nullptr;
    GameObject* PrincipalsRoomDoor2 = nullptr;
    GameObject* PrincipalsRoomDoor3 = nullptr;
    GameObject* PrincipalsDoorSlap = nullptr;
    GameObject* GerilimSound = nullptr;  // tension sounds: level sounds that play while shown
    GameObject* GerilimSound2 = nullptr;
    GameObject* CombinationPadlockOPenSound = nullptr;
    GameObject* Ammo0GO = nullptr;
    GameObject* Ammo4GO = nullptr;
    GameObject* Ammo6GO = nullptr;
    AudioSource* FootStepSound = nullptr;  // silenced during the apparitions
    AudioSource* SesKaynak = nullptr;
    const AudioClip* DoorFastClosedSound = nullptr;
    const AudioClip* DoorSound = nullptr;
    const AudioClip* DoorSound2 = nullptr;
    const AudioClip* DoorClosedSound = nullptr;
    const AudioClip* DoorHardKnockSound = nullptr;
    const AudioClip* KeyClickSound = nullptr;
    const AudioClip* LibraryMoveShelfSound = nullptr;
    const AudioClip* BeepSound = nullptr;
    const AudioClip* DrawerSound = nullptr;
    const AudioClip* LockedDoorSound = nullptr;
    const AudioClip* MilenaGulmeSound = nullptr;
    const AudioClip* BipSound = nullptr;
    // Animators with their bools.
    Animator* DoorLibrary0Anim = nullptr;        // "dfc" slams the library side door
    Animator* PassLOckerDoorAnim = nullptr;      // "lo" the padlocked locker
    Animator* DrawerAnim = nullptr;              // "do" the office drawer
    Animator* DrawerAnim2 = nullptr;             // "do"
    Animator* LOckerDoorAnim = nullptr;          // "lo" the second locker
    Animator* GizliDugmeAnim = nullptr;          // "gdo" the secret button
    Animator* LibraryMOvingShelfAnim = nullptr;  // "lso" the shelf that moves aside
    Animator* CutScenePanelaAnim = nullptr;      // "csc", "cso" the letterbox
    Animator* StairDugmeAnim = nullptr;          // "gdo" the stair button
    Animator* PrincipalsDoorSlapAnim = nullptr;  // "pds" the office door slams
    Animator* Milena3Anim = nullptr;             // "mr"
    Animator* LibraryDrawerAnim = nullptr;       // "dro"
    // Played once each: a door or drawer of the level opening on its own bool.
    Animator* DoorLibrary1Anim = nullptr;
    Animator* DoorBackDoorAnim = nullptr;
    Animator* PrincipalsRoomAnim = nullptr;
    Animator* PrincipalsRoomAnim2 = nullptr;
    Animator* GizliOdaDoorAnim = nullptr;
    Animator* DrawerMetalAnim1 = nullptr;
    Animator* DrawerMetalAnim2 = nullptr;
    Animator* DrawerMetalAnim3 = nullptr;
    std::array<GameObject*, 3> FireButtons{};     // 0 bat, 1 revolver, 2 sawed-off
    std::array<GameObject*, 13> ReloadButtons{};  // see Weapon buttons in the .cpp
    // Zones and blockers switched as the story goes.
    GameObject* MilenaCollider = nullptr;
    GameObject* MilenaCollider2 = nullptr;
    GameObject* LibraryDoorCollider = nullptr;
    GameObject* GhostFalseColliders = nullptr;
    GameObject* PadlockCollider = nullptr;
    GameObject* GhostPasColliderChild = nullptr;
    GameObject* DoorBackCollider = nullptr;
    GameObject* PrincipalsDoorCollider = nullptr;
    GameObject* PrincipalsDoorCollider2 = nullptr;
    GameObject* DrawerCollider = nullptr;
    GameObject* GizliDugmeCollider = nullptr;
    GameObject* GizliOdaCollider = nullptr;
    GameObject* StairDugmeCollider = nullptr;
    GameObject* RoofDoorCollider = nullptr;
    GameObject* PrincipalsDoorSlapCollider = nullptr;
    GameObject* PrincipalsDoorSlapCollider2 = nullptr;
    GameObject* PrincipalsDoorSlapCollider3 = nullptr;
    GameObject* DrawerMetalCollider1 = nullptr;
    GameObject* DrawerMetalCollider2 = nullptr;
    GameObject* DrawerMetalCollider3 = nullptr;
    GameObject* DrawerHand2Collider = nullptr;
    GameObject* LibraryDrawerCollider = nullptr;  // gone once open: its button would cover the medkit's
    Collider* LOckerDoorHand2Collider = nullptr;
    Collider* PassLockerCollider = nullptr;
    GameObject* CutScenePanel = nullptr;
    GameObject* PassLockerMark = nullptr;
    std::array<GameObject*, 5> Ghost{};
    GameObject* PadlockGo = nullptr;
    // Action buttons.
    GameObject* LibraryDoorHand = nullptr;
    GameObject* PadlockHand = nullptr;
    GameObject* DoorBackHand = nullptr;
    GameObject* PageHand = nullptr;
    GameObject* PasswLockerHand = nullptr;
    GameObject* PrincipalsRoomKeyHand = nullptr;
    GameObject* PrincipalsRoomDoorHand = nullptr;
    GameObject* PrincipalsRoomDoorHand2 = nullptr;
    GameObject* DrawerHand = nullptr;
    GameObject* DrawerHand2 = nullptr;
    GameObject* LibraryKeyHand = nullptr;
    GameObject* GizliDugmeHand = nullptr;
    GameObject* GizliOdaDoorHand = nullptr;
    GameObject* StairDugmHand = nullptr;
    GameObject* RoofDoorHand = nullptr;
    GameObject* PrincipalDoorSlapHand = nullptr;
    GameObject* ChestHand = nullptr;
    GameObject* DrawerMetalHand = nullptr;
    GameObject* DrawerMetalHand2 = nullptr;
    GameObject* DrawerMetalHand3 = nullptr;
    GameObject* LOckerDoorHand2 = nullptr;
    GameObject* DrawerLibraryHAND = nullptr;
    GameObject* PasswordPageButton = nullptr;  // the note, full screen
    GameObject* LoadingPanellImage = nullptr;
    GameObject* DoorLockActiveGO = nullptr;  // the roof door's lock, shut
    GameObject* DoorLockOpenGO = nullptr;    // and open
    GameObject* KeyIcon = nullptr;
    GameObject* MedkitDrawer = nullptr;

    int LibraryKeyInt = 0;      // library key: 0 none, 1 carried, 2 door unlocked
    int ghostDoorInt = 0;       // 1 once the library ghost has appeared
    int PasswordPageInt = 0;    // 1 once the note has been closed once
    int PrincipalsRoomInt = 0;  // office key: 0 none, 1 carried, 2 door unlocked
    int PrincipalsDoorSlapInt = 0;       // the slammed office door, 0 to 3
    int PrincipalsDoorSlapSoundInt = 0;  // 1 once its slam has sounded
    bool roofdoorunlockedbool = false;
    bool PadlockBool = false;  // the padlock's close-up is open
    // What the question-mark button reads.
    bool SoruPageBool = false;         // the terrace note has been read
    bool SoruPadlockBool = false;      // the padlock was looked at after the note
    bool SoruPadlockTrueBool = false;  // the padlock is open
    bool SoruGizliDugmeBool = false;   // the desk button opened the secret compartment
    bool SoruStairDugmeBool = false;   // the attic stairs came down

    Camera* PadlockCamera = nullptr;
    Camera* PlayerCamera = nullptr;
    Camera* WeaponCamera = nullptr;
    GameObject* StairCamera = nullptr;
    GameObject* GizliDugmeCamera = nullptr;
    GameObject* PadlockPanel = nullptr;
    GameObject* MasaPageIcon = nullptr;
    Text* SublitleText = nullptr;
    Text* KeyIconText = nullptr;
    Text* ActionText = nullptr;

    GunsPrefaps* gps = nullptr;
    CharacterControl* ccs = nullptr;
    MoveRuller* mrs = nullptr;
    DilNumber* dns = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    AmmoPrefapScript* aps = nullptr;
    PageScript* pss = nullptr;
    Medkit* ms = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;
    // Also written as the roof door is used, so that what was taken here is kept: the
    // pickups, the medkit and the pages.
    AmmoPrefab* apfs = nullptr;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Handlers of the action buttons.
    void LibraryDoor();
    void PadlockHandVoid();
    void PasswordPageVoid();
    void PasswordPageOffVoid();
    void MasaPageIconVoid();
    void SoruPadlockVoid();
    void PadlockTureVoid();  // the dial padlock is solved
    void BackDoorVoid();
    void PasswLockerDoor();
    void PrincipalsKeyVoid();
    void PrincipalsRoomVoid();
    void PrincipalsRoom2Void();
    void DrawerVoid();
    void LibrarykeyVoid();
    void GizliDugmeVoid();
    void GizliOdaVoid();
    void StairDugmeVoid();
    void RoofDoorVoid();
    void PrincipalDoorSlapVoid();
    void DrawerMetalVoid();
    void DrawerMetal2Void();
    void DrawerMetal3Void();
    void Drawer2Void();
    void LockerDoor2Void();
    void LibraryDrawerVoid();

    Routine StartIE();
    Routine MilenaTrueIE();
    Routine MilenaTrue2IE();
    Routine PadlockTureIE();
    Routine PrincipalsRoomIE();
    Routine LibraryKeyIE();
    Routine GerilimSound2IE();
    Routine GizliDugmeIE();
    Routine StairIE();
    Routine RoofDoorIE();

    bool padlockOpening() const { return padlockOpening_; }

private:
    void Say(const Msg& msg);
    void Play(const AudioClip* clip);
    void CutSceneView(GameObject* camera, bool on);
    // Shows the held weapon's buttons; false when the weapon number is none of the three.
    bool WeaponButtons();
    void HideAllHands();
    bool padlockOpening_ = false;  // PadlockTureIE has started
};

}  // namespace nl
