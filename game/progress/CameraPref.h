#pragma once
// The story phase of the school scenes: 0 Saul before the tape, 1 the footage, 2 after the
// cameraman's death, 3 after hearing the creature of the footage. Loaded when the scene
// starts, written every frame while enabled; switches itself off after 1 s.
#include "engine/core/Behaviour.h"

namespace nl {

class CameraPref : public Behaviour {
public:
    int cameramanPref = 0;  // "cam"

    CameraPref* cps = nullptr;  // the store ScrpitOffIE switches off (this one)
    bool delete_ = false;       // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);

    Routine ScrpitOffIE();
};

}  // namespace nl
