#pragma once
// Second-basement progress: the oil can, the oil, the generator handle and the quit door.
// Loaded when the scene starts, written every frame while enabled; switches itself off
// after 1 s.
#include "engine/core/Behaviour.h"

namespace nl {

class BasementPref2 : public Behaviour {
public:
    int OilCanInt = 0;           // "ocp"
    int OilInt = 0;              // "op"
    int GeneratorHandleInt = 0;  // "ghp"
    int QuitDoorInt = 0;         // "qdp"

    BasementPref2* bp2 = nullptr;  // the store ScriptOffIE switches off (this one)
    bool delete_ = false;          // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);

    Routine ScriptOffIE();
};

}  // namespace nl
