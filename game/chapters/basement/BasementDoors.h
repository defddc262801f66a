#pragma once
// The basement's doors, on the player's reach beside the cell computer: the corridor's
// entry door, the stairs up to the yard, the vent (while the second basement is not yet
// done) and the door up to the second basement (once its quit door brought him back).
// Each way out covers the screen, commits the progress stores, sets where the next scene
// puts the player, and loads it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class AmmoPrefab;
class AmmoPrefapScript;
class Animator;
class AudioSource;
class BBlockPreff;
class Basarimlar;
class BasementPosition;
class BasementPref2;
class DilNumber;
class ExitorFrontDoorPrefab;
class GameObject;
class GunsPrefaps;
class Medkit;
class MouseSensivity;
class PageScript;
class PassDoorsPref;
class PlayerPrefHealt;
class SaveGame;
class Text;
struct AudioClip;
struct Msg;

class BasementDoors : public Behaviour {
public:
    GameObject* CorridorEntryDoorHand = nullptr;
    GameObject* ExitDoorDoorHand = nullptr;
    GameObject* VentHand = nullptr;
    GameObject* Basement2Hand = nullptr;
    GameObject* ChestHand = nullptr;  // the chest's padlock (none while the chest stays shut)
    GameObject* KeyIcon = nullptr;
    GameObject* CorridorEntryDoorCollider = nullptr;
    GameObject* ExitorDoorCollider = nullptr;
    Animator* CorridorEntryDoorAnim = nullptr;  // bool "cedo"
    AudioSource* sesKaynak = nullptr;
    const AudioClip* basementDoorSound = nullptr;
    const AudioClip* CorridorEntryDoorSound = nullptr;
    Text* SublitleText = nullptr;
    Text* IconText = nullptr;
    Text* ActionText = nullptr;
    GameObject* LoadingPanel = nullptr;
    BBlockPreff* bbps = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    BasementPosition* bps = nullptr;
    BasementPref2* bp2 = nullptr;
    SaveGame* sgs = nullptr;
    DilNumber* dns = nullptr;
    GunsPrefaps* gps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    AmmoPrefab* apps = nullptr;
    PlayerPrefHealt* phs = nullptr;
    PassDoorsPref* pdps = nullptr;
    PageScript* pss = nullptr;
    Medkit* ms = nullptr;
    MouseSensivity* mss = nullptr;
    Basarimlar* bs = nullptr;
    std::vector<Behaviour*> positioners;  // the arrival positioners, committed with the stores

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CorridorEntryDoorVoid();
    void ExitDoorVoid();
    void VentVoid();
    void Basement2Void();

    Routine BasementStart();
    void LeaveDown(int ventPosition, int basement2Position);

private:
    void Commit(bool saveBeforeGuns);
    void Say(const Msg& msg);
    bool leaving_ = false;  // a way out has been taken: the scene is going
};

}  // namespace nl
