#pragma once
// The ten chapter flags: where the player is. Loaded when the scene starts, forced to the
// scene's own chapter by its identity switch, written every frame while enabled (the
// first 2.5 s of a scene, then off until a commit window switches it on again).
#include "engine/core/Behaviour.h"

namespace nl {

class StagePref : public Behaviour {
public:
    // Chapter flags, 0 or 1; after a chapter scene's start exactly one is 1.
    int Home = 1;
    int SchoolExitor = 0;
    int ABlock = 0;
    int BBlock = 0;
    int Basement1 = 0;
    int Basement2 = 0;
    int Dream = 0;
    int Vent = 0;
    int Upstair = 0;
    int Roof = 0;

    // The scene's chapter identity (authored); none set in the menu.
    bool Homebool = false;
    bool SchoolExitorbool = false;
    bool ABlockbool = false;
    bool BBlockbool = false;
    bool Basement1bool = false;
    bool Basement2bool = false;
    bool DreamBool = false;
    bool Ventbool = false;
    bool Upstairbool = false;
    bool Roofbool = false;

    StagePref* sps = nullptr;  // the store StateFalseIe switches off (this one)
    bool delete_ = false;      // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine StateFalseIe();

    // New Game and New Game +: the first chapter's flag to 1.
    void NewGame(bool plus);

    // Flag i in declaration order: its stored key, its value, its identity switch.
    static constexpr int kFlagCount = 10;
    static const char* Key(int i);
    int& Flag(int i);
    bool Switch(int i) const;
};

}  // namespace nl
