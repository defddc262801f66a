#pragma once
// School-entrance progress: its doors, the basement key, the apparition walk, the lamps and
// the two arrival flags of the entrance. Loaded when the scene starts, written every frame
// while enabled; switches itself off after 1 s.
#include "engine/core/Behaviour.h"

namespace nl {

class ExitorFrontDoorPrefab : public Behaviour {
public:
    int FrontDoorPref = 0;                   // "fd"
    int BasementDoorPref = 0;                // "bd"
    int BasementKeyPref = 0;                 // "bk"
    int ExitorDoorPref = 0;                  // "ed"
    int BackrDoorPref = 0;                   // "byd"
    int MilenaWalkPref = 0;                  // "mwd"
    int Lamp1Pref = 0;                       // "l1p"
    int Lamp2Pref = 0;                       // "l2p"
    int PLayerBackDoorPositionPref = 0;      // "pbdp": arrive at the back door
    int PLayerBasementDoorPositionPref = 0;  // "pbds": arrive at the basement door

    ExitorFrontDoorPrefab* efdps = nullptr;  // the store ScrpitOffIE switches off (this one)
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine ScrpitOffIE();

    // New Game and New Game +: every flag to 0.
    void NewGame(bool plus);
};

}  // namespace nl
