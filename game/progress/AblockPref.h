#pragma once
// Block A progress: doors, keys, the tape, the keypad, the key card, arrival flags and the
// scare zones. Loaded when the scene starts, written every frame while enabled; switches
// itself off after 1.5 s and is switched on again only in commit windows.
#include "engine/core/Behaviour.h"

namespace nl {

class AblockPref : public Behaviour {
public:
    int JanitorDoorPref = 0;           // "jd"
    int ClassDoorPref = 0;             // "cd"
    int BBlockDoorPref = 0;            // "abbd"
    int ClassKeyPref = 0;              // "ck"
    int JanitorKeyPref = 0;            // "jk"
    int TvPref = 0;                    // "tv"
    int TapePref = 0;                  // "ta"
    int PadLock = 0;                   // "pl"
    int UpStairKeyCard = 0;            // "uskc": 0 none, 1 taken, 2 used
    int UpStairDoor = 0;               // "usd"
    int sublitcm = 0;                  // "scmp"
    int ABlockExitPosition = 0;        // "abep"
    int BBlockExitPosition = 0;        // "bbep"
    int ExitorExitPosition = 0;        // "eep"
    int MilenaGigglePref = 0;          // "mgp"
    int ToiletDoorGicirdamaPref = 0;   // "tdp"
    int ToiletDoorGicirdamaPref2 = 0;  // "tdp2"
    int MCollider1 = 0;                // "mc1"
    int MCollider2 = 0;                // "mc2"
    int MCollider3 = 0;                // "mc3"

    AblockPref* aps = nullptr;  // the store scriptoffIE switches off (this one)
    bool delete_ = false;       // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine scriptoffIE();

    // New Game and New Game +: every flag to 0.
    void NewGame(bool plus);
};

}  // namespace nl
