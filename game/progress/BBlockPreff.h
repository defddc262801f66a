#pragma once
// Block B progress: the locker-room door and the cabinet key. Loaded when the scene
// starts, written every frame while enabled; switches itself off after 1 s.
#include "engine/core/Behaviour.h"

namespace nl {

class BBlockPreff : public Behaviour {
public:
    int DressingRoomDoorPref = 0;      // "drd": 0 closed, 1 locker-room key taken, 2 open
    int DressingRoomDoorOpenPref = 0;  // "drod"
    int CabinetKeyPref = 0;            // "ckp"

    BBlockPreff* bps = nullptr;  // the store ScrpitFalseIE switches off (this one)
    bool delete_ = false;        // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);

    Routine ScrpitFalseIE();
};

}  // namespace nl
