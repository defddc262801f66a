#pragma once
// A treasure chest shut by a four-wheel padlock. The chest's action button opens a
// close-up of the padlock with four wheel buttons (ChestMoveRuller); the moment the wheels
// show the scene's combination the padlock drops, the close-up ends and the chest's flag
// is set with the scene's treasure-hunter achievement; the next press opens the chest and
// lets out the pickups not yet taken. One chest in each of the school entrance, Block A,
// Block B, the first basement and the upper floor; which one this is follows the scene
// switches of StagePref.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AmmoPrefab;
class Animator;
class AudioSource;
class Basarimlar;
class Camera;
class CharacterControl;
class ChestMoveRuller;
class GameObject;
class GunsPrefaps;
class StagePref;
struct AudioClip;

class ChessPadlock : public Behaviour {
public:
    ChestMoveRuller* _moveRull = nullptr;
    std::array<int, 4> _numberPassword{};
    GameObject* PadlockGO = nullptr;
    GameObject* PadlockLight = nullptr;  // lit in Block A and Block B during the close-up
    GameObject* ChestHand = nullptr;
    Animator* ChestAnim = nullptr;  // bool "co" opens the lid
    AudioSource* sesKaynak = nullptr;
    const AudioClip* CombinationSound = nullptr;
    const AudioClip* ChestOpenSound = nullptr;
    GameObject* PadlockCamera = nullptr;
    Camera* PlayerCamera = nullptr;
    Camera* WeaponsCamera = nullptr;
    GameObject* ChestCollider = nullptr;
    bool PadlockCameraBool = false;
    GameObject* PadlockPanel = nullptr;
    // Hidden during the close-up: 0 the bat's button; 1, 2 the revolver's fire and reload;
    // 3, 4 the shotgun's; 10 the ammunition panel (shown with a firearm); 5 to 9 and 11
    // the controls every weapon has (9 the pause button); 12 the action buttons' place, so
    // the chest's own button (which the chapter keeps showing in the zone) does not stand
    // over the padlock, and 13 the crosshair. The panel's close button is the way out.
    std::array<GameObject*, 14> UI{};
    AmmoPrefab* apss = nullptr;
    CharacterControl* css = nullptr;
    GunsPrefaps* gps = nullptr;
    StagePref* sps = nullptr;
    ChessPadlock* ceps = nullptr;  // this one
    ChestMoveRuller* cmrs = nullptr;
    Basarimlar* bs = nullptr;

    void Start() override;

    void PadLockCamearaVoid();
    void ChestOpenVoid();
    void Password();
    void PasswordTrue();

    Routine ChestStartIE();

    // The scene's row (0 school entrance, 1 Block A, 2 Block B, 3 basement, 4 upper floor;
    // -1 none), its
    // chest flag and the pickups the chest lets out.
    int Row() const;
    int* ChestFlag() const;
    std::vector<int> ChestPickups() const;

private:
    void WeaponUiRestore();
    bool LitChapter() const;
};

}  // namespace nl
