#pragma once
// The health store. Loaded when the scene starts and written every frame while enabled
// (the player's start routine switches it off; saves, chapter exits and New Game switch it
// on to commit).
#include "engine/core/Behaviour.h"

namespace nl {

class PlayerPrefHealt : public Behaviour {
public:
    int PlayerHealt = 100;  // "phs", 0..100
    bool delete_ = false;   // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
