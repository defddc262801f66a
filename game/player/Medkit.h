#pragma once
// The medkit store: the medkit carried and which of the five chapter medkits were taken.
// Loaded when the scene starts, written every frame while enabled; one second after the
// start it restores the use button, hides this chapter's medkit if it was taken, and
// switches itself off. On the player it also shows the lying medkit's action button while
// the player stands at it, takes it (one at most) and uses a carried one to heal fully.
#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class DilNumber;
class GameObject;
class PlayerPrefHealt;
class StagePref;
class Text;
struct AudioClip;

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
    AudioSource* sesKaynak = nullptr;
    const AudioClip* TakeMedkitSound = nullptr;
    const AudioClip* UseMedkitSound = nullptr;
    Text* SublitleText = nullptr;  // the subtitle line for the remarks
    StagePref* spp = nullptr;     // the scene's chapter identity
    Medkit* ms = nullptr;         // the store MedkitScriptStart switches off (this one)
    PlayerPrefHealt* pps = nullptr;
    DilNumber* dns = nullptr;
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void MedkitTakeVoid();  // action button of the lying medkit
    void MedkitUseVoid();   // use button of a carried medkit

    Routine MedkitScriptStart();

private:
    // This chapter's taken flag, or null outside the five chapters that hold a medkit.
    int* ChapterFlag();
};

}  // namespace nl
