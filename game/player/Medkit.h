#pragma once
// The medkit store: the medkit carried and which of the five chapter medkits were taken.
// Loaded when the scene starts, written every frame while enabled; one second after the
// start it restores the use button, hides this chapter's medkit if it was taken, and
// switches itself off. (Taking and using medkits live with the player.)
#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class GameObject;
class PlayerPrefHealt;
class StagePref;

class Medkit : public Behaviour {
public:
    GameObject* MedkitGO = nullptr;         // the medkit lying in this chapter
    GameObject* MedkitHand = nullptr;       // its action button
    GameObject* MedkitUseButton = nullptr;  // the button to use a carried medkit
    int MedkitBBlobkPref = 0;     // "mp0"
    int MedkitBasementPref = 0;   // "bp0"
    int MedkitBasement2Pref = 0;  // "b2p0"
    int MedkitUpstairPref = 0;    // "up0"
    int MedkitRoofPref = 0;       // "rp0"
    int MedkitMiktarInt = 0;      // "mmp": medkits carried, at most 1
    StagePref* spp = nullptr;     // the scene's chapter identity
    Medkit* ms = nullptr;         // the store MedkitScriptStart switches off (this one)
    PlayerPrefHealt* pps = nullptr;
    DilNumber* dns = nullptr;
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine MedkitScriptStart();
};

}  // namespace nl
