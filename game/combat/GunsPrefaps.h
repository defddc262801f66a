#pragma once
// The weapon record: weapons owned, the one in hand, damage, clip sizes and the revolver's
// gold parts. Loaded when the scene starts, written every frame while enabled; switches
// itself off after 1 s. It also shows the set of the weapon in hand and switches weapons.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class GunsPrefaps : public Behaviour {
public:
    int RevolverDamage = 30;     // "rdp"
    int SawOffDamage = 50;       // "sdp"
    int RevolverCapicity = 6;    // "rcp"
    int SawoffCapicity = 2;      // "scp"
    int RevolverPref = 0;        // "rvp": revolver owned
    int SawoffPref = 0;          // "sop": shotgun owned
    int BaseballPref = 1;        // "bbp": bat owned
    int RevolverGoldEnject = 0;  // "rgep"
    int RevolverGoldTriger = 0;  // "rgtp"
    int RevolverGoldBase = 0;    // "rgbp"
    int WeaponNumber = 0;        // "wn": 0 bat, 1 revolver, 2 shotgun

    // The weapon sets: first-person models, attack, reload buttons and the ammunition display.
    GameObject* BaseballBateFPS = nullptr;
    GameObject* RevolverFPS = nullptr;
    GameObject* SawoffFPS = nullptr;
    GameObject* BaseballBateFireButton = nullptr;
    GameObject* RevolverFireButton = nullptr;
    GameObject* SawoffFireButton = nullptr;
    GameObject* RevolverReloadButton = nullptr;
    GameObject* SawoffReloadButton = nullptr;
    GameObject* MermiPanel = nullptr;

    bool delete_ = false;         // authored `delete`: erase every stored setting at scene start
    GunsPrefaps* gpps = nullptr;  // the store ScriptFalseIE switches off (this one)

    void Awake() override;
    void Start() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);

    Routine ScriptFalseIE();

    // The weapon-switch button: the next owned weapon, shown if it is owned.
    void WeaponSelectButton();
    // Shows the revolver's set a moment after the start, then the set of the weapon in hand.
    Routine WeaponSwichIE();
    // Shows weapon `n`'s set (model, attack button, reload button) and hides the others';
    // the ammunition display goes with the firearms.
    void ShowWeapon(int n);
};

}  // namespace nl
