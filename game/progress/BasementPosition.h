#pragma once
// The basement arrival flags. Loaded when the scene starts and written every physics step
// while enabled; the basement start routines switch it off. (It also places the player at
// the arrival spot while enabled; that part lives with the basement chapters.)
#include "engine/core/Behaviour.h"

namespace nl {

class BasementPosition : public Behaviour {
public:
    int Basement1Position = 0;      // "b1p"
    int Basement1VentPosition = 0;  // "b1vp"
    int Basement2Position = 0;      // "b2p"

    bool base1bool = false;  // authored: set in the basement, clear in the second basement
    bool delete_ = false;    // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void FixedUpdate() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
