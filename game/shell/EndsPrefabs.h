#pragma once
// The record of the four endings reached. Loaded when the scene starts, written every frame
// while enabled: its first 1.5 s, and while an ending sequence keeps it on.
#include "engine/core/Behaviour.h"

namespace nl {

class EndsPrefabs : public Behaviour {
public:
    int GoodEndPref = 0;  // "gep"
    int BadEndPref = 0;   // "bep"
    int AltEnd1Pref = 0;  // "ae1p"
    int AltEnd2Pref = 0;  // "ae2p"
    EndsPrefabs* eps = nullptr;  // the store ScriptOffIE switches off (this one)
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine ScriptOffIE();
};

}  // namespace nl
