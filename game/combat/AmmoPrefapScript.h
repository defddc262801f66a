#pragma once
// The four bullet counters: clip and reserve of the revolver and of the shotgun. Loaded when
// the scene starts and written every frame while enabled; it has no switch-off routine of
// its own (the player's start routine and the chapters switch it).
#include "engine/core/Behaviour.h"

namespace nl {

class AmmoPrefapScript : public Behaviour {
public:
    int RevolverBullet = 6;    // "rb": in the revolver's clip
    int RevolverMagazine = 0;  // "rm": revolver reserve
    int SawoffBullet = 2;      // "sob": in the shotgun
    int SawoffMagazine = 0;    // "som": shotgun reserve
    bool delete_ = false;      // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
