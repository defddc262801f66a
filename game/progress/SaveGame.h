#pragma once
// A save point, and the record of where the player saved. Standing in its zone shows the
// action button; the button asks "Are you sure you want to save?"; yes records that the
// player reappears at this save point's spot and opens a one-second commit window in which
// the chapter's and the player's stores write their values, under the loading panel with
// its saving text.
//
// The three flags are loaded when the scene starts and written every physics step while
// enabled; while enabled in the scene where the player saved, it also holds him at the
// save spot. The chapter's start routine switches it off.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AblockPref;
class AmmoPrefab;
class AmmoPrefapScript;
class Basarimlar;
class BasementPosition;
class BBlockPreff;
class CameraPref;
class CharacterControl;
class DilNumber;
class ExitorFrontDoorPrefab;
class ExitorPosition;
class GameObject;
class GunsPrefaps;
class Medkit;
class PageScript;
class PassDoorsPref;
class PhysicsCollider;
class PlayerPrefHealt;
class StagePref;
class Text;
class Transform;

class SaveGame : public Behaviour {
public:
    // The arrays name the scene's instance in element 0.
    std::vector<ExitorFrontDoorPrefab*> efdps;
    std::vector<CameraPref*> cps;  // not used by the save routines
    std::vector<ExitorPosition*> eps;
    AmmoPrefapScript* aps = nullptr;
    GunsPrefaps* gps = nullptr;
    AmmoPrefab* apps = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    std::vector<AblockPref*> abps;
    std::vector<BBlockPreff*> bbps;
    std::vector<BasementPosition*> bps;
    std::vector<PassDoorsPref*> pdps;
    Medkit* ms = nullptr;
    SaveGame* sgs = nullptr;  // this save point
    StagePref* sps = nullptr;
    PageScript* ps = nullptr;
    CharacterControl* css = nullptr;
    Basarimlar* bs = nullptr;
    PhysicsCollider* SaveGameCollider = nullptr;
    DilNumber* dns = nullptr;
    Transform* PlayerTransform = nullptr;
    GameObject* SaveGameHand = nullptr;
    GameObject* SavingPanelGO = nullptr;
    GameObject* LoadingPanelGO = nullptr;
    GameObject* LoadingPanelSavingText = nullptr;
    GameObject* LoadingText = nullptr;

    int ExitorSavePoz = 0;    // "esp": saved at the school entrance
    int ABlockSavePoz = 0;    // "absp": saved in Block A
    int BasementSavePoz = 0;  // "bspp": saved in the basement

    Text* SaveGameText = nullptr;
    Text* SaveGameYesText = nullptr;
    Text* SaveGameNoText = nullptr;
    std::array<float, 3> Position{};  // authored: the save spot (x, y, z)
    std::array<float, 3> Rotation{};  // authored: Euler angles in degrees
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SavePanelVoid();
    void SaveGamePanelOffVoid();
    void ExitorSaveVoid();
    void ABlockSaveVoid();
    void BasementSaveVoid();

    Routine ExitorSaveIE();
    Routine ABlockSaveIE();
    Routine BasementSaveIE();

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);

    static constexpr double kCommitWindow = 1.0;

private:
    // Step 2 of every save: cover the screen, switch `stores` on and write them at once
    // (so that no flush of the stored settings can fall between two of them), and mark
    // this save point. Step 4: give the save point back and switch the stores off.
    void BeginCommit(const std::vector<Behaviour*>& stores, int SaveGame::*flag);
    void EndCommit(const std::vector<Behaviour*>& stores);
};

}  // namespace nl
