#pragma once
// The second basement "6Basement2", on the player's interaction collider: waking on the
// gasoline room's floor, the locker-room key in the drawer, the corridor lamp, door 2 and
// the vent, the dark side with its ghosts and the empty gas can, filling it at the barrels,
// filling and starting the generator, the quit door down to the first basement, and the
// sawed-off shotgun and the second drawer's rounds on the way.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class AmmoPrefab;
class AmmoPrefapScript;
class Animator;
class AudioSource;
class Basarimlar;
class BasementPosition;
class BasementPref2;
class Basement2Position;
class BBlockPreff;
class Camera;
class CharacterControl;
class Collider;
class DilNumber;
class GameObject;
class GunsPrefaps;
class Image;
class Light;
class Medkit;
class MouseSensivity;
class PageScript;
class PlayerPrefHealt;
class Text;
struct AudioClip;
struct Msg;

class Basement2 : public Behaviour {
public:
    // Animators: the gasoline-room door ("pdo"), the vent door ("vo"), the sparks ("flash",
    // "flash2"), the two drawers ("do").
    Animator* FirstDoorAnim = nullptr;
    Animator* VentDoorAnim = nullptr;
    Animator* FlashAnim = nullptr;
    Animator* DrawerAnim = nullptr;
    Animator* Drawer2Anim = nullptr;
    GameObject* PlayerAnim = nullptr;  // the vent climb's camera rig
    Camera* PLayerCam = nullptr;
    CharacterControl* ccs = nullptr;  // switched off during the cut scenes
    CharacterControl* css = nullptr;  // given the speeds
    Basement2Position* b2ps = nullptr;
    GameObject* PlayerFlashLight = nullptr;
    GameObject* PlayerFlashLight2 = nullptr;  // the weak, failing variant after the climb
    Light* PlayerFlashLightOp = nullptr;
    GameObject* Guns = nullptr;
    GameObject* SawoffgGO = nullptr;
    GameObject* SawoffHandle = nullptr;
    GameObject* BaseballHandle = nullptr;
    GameObject* RevolverHandle = nullptr;
    GameObject* SawoffFireButton = nullptr;
    GameObject* SawoffReloadButton = nullptr;
    GameObject* RevolverFireButton = nullptr;
    GameObject* RevolverReloadButton = nullptr;
    GameObject* BaseballAttackButton = nullptr;
    GameObject* MermiImage = nullptr;
    GameObject* FullOilCanMark = nullptr;
    GameObject* PlayerStandUpGO = nullptr;
    Animator* PlayerStandUpAnim = nullptr;  // "su"

    // Zones of the early sequence, switched on and off as the story goes.
    GameObject* FirstDoorAnimOpenCollider = nullptr;  // "Door4"
    GameObject* FirstDoorAnimCollider = nullptr;      // "Door5"
    GameObject* FirstDoorMarkCollider = nullptr;
    GameObject* LampExplationCollider = nullptr;  // "Door6"
    GameObject* VentDoorOpenCollider = nullptr;   // "Door8"
    GameObject* VentClimpCollider = nullptr;      // "Door9"
    GameObject* FlashAnimCollider = nullptr;      // "Door10"
    GameObject* FlashAnim2Collider = nullptr;
    GameObject* VentGhostCollider = nullptr;      // "Door11"
    GameObject* GhostColliderPerent = nullptr;
    GameObject* Ammo0GO = nullptr;
    std::array<GameObject*, 4> Ghosts{};
    GameObject* GhostsCollider0 = nullptr;       // "Door12"
    GameObject* GhostsCollider2 = nullptr;       // "Door17"
    GameObject* OilCollider = nullptr;           // "Door14"
    GameObject* GeneratorOilCollider = nullptr;  // "Door15"
    GameObject* GeneratorHandleCollider = nullptr;
    GameObject* DrawerCollider = nullptr;   // "Door20"
    GameObject* Drawer2Collider = nullptr;  // "Door22"
    GameObject* DoorCorridorCollider = nullptr;  // the generator room's door, closed
    GameObject* FirstDoorCollider = nullptr;     // the gasoline room's door, closed
    GameObject* OilCanGo = nullptr;   // the empty can lying on the dark side
    GameObject* OilCanGo2 = nullptr;  // the can at the barrels
    GameObject* OilCanGo3 = nullptr;  // the can at the generator
    GameObject* GasCanIcon = nullptr;
    GameObject* FillingBar = nullptr;
    GameObject* FillingBarFill = nullptr;  // the bar's growing part
    Image* GasCanIconImage = nullptr;
    glm::vec4 GasCanFull{0.95f, 0.55f, 0.12f, 1.0f};
    BasementPref2* bp2s = nullptr;
    BasementPref2* bpref2s = nullptr;
    BasementPosition* bp = nullptr;
    GameObject* FirstDoorMark = nullptr;
    GameObject* LightCorridor = nullptr;
    GameObject* PlayerLight = nullptr;
    GameObject* Carl = nullptr;

    bool FirstDoorBool = false;     // the gasoline room's door was tried
    bool Door2Bool = false;         // door 2 was tried
    bool HardDoorKnockBool = false;  // the knock was heard
    bool OilCanFullBool = false;    // the can is full at the barrels

    // Action buttons.
    GameObject* FirstDoorHand = nullptr;
    GameObject* Door2Hand = nullptr;
    GameObject* VentClimpHand = nullptr;
    GameObject* OilCanHand = nullptr;
    GameObject* OilHand = nullptr;
    GameObject* GeneratorOilHand = nullptr;
    GameObject* GeneratorHandleHand = nullptr;
    GameObject* GasCanFullHand = nullptr;
    GameObject* QuitDoorHand = nullptr;
    GameObject* DrawerHand = nullptr;
    GameObject* Drawer2Hand = nullptr;
    GameObject* DressingRoomKeyHand = nullptr;
    GameObject* SawoffHand = nullptr;
    GameObject* KeyIcon = nullptr;
    GameObject* DressingRoomKey = nullptr;

    AudioSource* SesKaynak = nullptr;
    const AudioClip* CloseDoorSound = nullptr;
    const AudioClip* OpenDoorSound = nullptr;
    const AudioClip* LightPatSound = nullptr;
    const AudioClip* GasCanSound = nullptr;
    const AudioClip* DrawerSound = nullptr;
    // Element 0 revolver fire, 1 sawed-off fire, 2 bat attack.
    std::array<GameObject*, 3> FireButtons{};
    // Element 0 revolver reload, 1 sawed-off reload, 4 shown only with a gun held, 6 the
    // medkit button, the others the general controls.
    std::array<GameObject*, 10> ReloadButtons{};
    GameObject* HardKnockDoorSound = nullptr;
    GameObject* VentOPenSound = nullptr;
    GameObject* TakTAKSound = nullptr;
    GameObject* ElectiricZapSound = nullptr;
    GameObject* ElectiricZapSound2 = nullptr;
    GameObject* DoorOpenSound2GO = nullptr;
    GameObject* StandUpSound = nullptr;
    GameObject* HorrorTansionSound = nullptr;
    GameObject* HorrorTansionSound2 = nullptr;
    GameObject* HorrorTansionSound3 = nullptr;
    GameObject* OilFillingCanSound = nullptr;
    GameObject* OilFillingGeneratorSound = nullptr;
    GameObject* GeneratorTurnOnSound = nullptr;
    Animator* DoorCorridorAnim = nullptr;    // "op"
    Animator* GeneratorArrowAnim = nullptr;  // "gao"
    Animator* GeneratorHandleAnim = nullptr;  // "gho"
    Animator* GasCan2Anim = nullptr;          // "gco"
    Collider* GasCanCollider = nullptr;        // "Door19", on once the can is full

    DilNumber* dns = nullptr;
    GunsPrefaps* gps = nullptr;
    BBlockPreff* bbps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    AmmoPrefab* apps = nullptr;
    AmmoPrefab* amps = nullptr;
    PageScript* pss = nullptr;
    Medkit* ms = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;
    GameObject* LoadingPanel = nullptr;
    Text* OilEmptyText = nullptr;
    Text* SublitleText = nullptr;
    Text* IconText = nullptr;
    Text* ActionText = nullptr;

    // The speed the player walks, runs and stands at once the generator runs.
    static constexpr float kPoweredSpeed = 4.0f;
    static constexpr float kPlayerFlashLightIntensity = 6.0f;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartVoid();
    void StartDoorVoid();
    void Door2Void();
    void VentClimpVoid();
    void OilCanHandVoid();
    void OilHandVoid();
    void GasCanFullTakeVoid();
    void GeneratorOilHandVoid();
    void GeneratorHandleHandVoid();
    void QuitDoorVoid();
    void DrawerVoid();
    void DressingRoomKeyVoid();
    void Drawer2Void();
    void SawoffVoid();

    Routine StartIe();
    Routine PlayerStandUpIE();
    Routine DoorSound();
    Routine PlayerLightTrueIE();
    Routine VentClimpIe();
    Routine VentGhostIe();
    Routine OilCanFillingIE();
    Routine OilGeneratorFillingIE();
    Routine FillingBarIE(double seconds);

    bool leaving() const { return leaving_; }

private:
    void FirstDoorOpen();
    void LampBurst();
    void RestoreWeaponButtons();
    // A line in the subtitle (the Turkish flag tested first), emptied 5 s later.
    void Say(const Msg& msg);
    void TurkishFirst(Text* label, const Msg& msg) const;

    bool leaving_ = false;   // the quit door's routine runs: a second press would load twice
    bool standUp_ = false;   // the wake-up ran: the start button plays it once
};

}  // namespace nl
