#pragma once
// The five basement cell doors opened. Loaded when the scene starts and written every
// frame while enabled; the basement's start routine switches it off.
#include "engine/core/Behaviour.h"

namespace nl {

class PassDoorsPref : public Behaviour {
public:
    int Door320 = 0;  // "320"
    int Door203 = 0;  // "203"
    int Door303 = 0;  // "303"
    int Door023 = 0;  // "023"
    int Door032 = 0;  // "032"

    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
