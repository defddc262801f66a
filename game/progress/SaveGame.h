#pragma once
// The save point's record of where the player saved. Loaded when the scene starts and
// written every physics step while enabled. (The save point's panel, routines and the
// placing of the player at the save spot live with the save points.)
#include "engine/core/Behaviour.h"

namespace nl {

class SaveGame : public Behaviour {
public:
    int ExitorSavePoz = 0;    // "esp": saved at the school entrance
    int ABlockSavePoz = 0;    // "absp": saved in Block A
    int BasementSavePoz = 0;  // "bspp": saved in the basement

    SaveGame* sgs = nullptr;  // this save point
    bool delete_ = false;     // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void FixedUpdate() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
