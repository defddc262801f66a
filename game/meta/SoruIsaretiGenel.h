#pragma once
// The question-mark panel of the school, basement, upper-floor and roof scenes: pressing
// the button pauses the game and states the next objective, worked out from the chapter
// checkpoint stores and a few chapter behaviours. Of each array only element 0 is read,
// the scene's own instance; a store or behaviour the scene lacks reads as all zero.
// The sentence is recomputed every frame while the behaviour is enabled: the scene's first
// second, and from a press of the button until the panel is closed.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AblockPref;
class Basement2;
class BasementPref2;
class BBlockPreff;
class CameraPref;
class DilNumber;
class Exitor;
class ExitorFrontDoorPrefab;
class GameObject;
class SoruCarlInt;
class StagePref;
class Text;
class UpstairScript;
struct Msg;

class SoruIsaretiGenel : public Behaviour {
public:
    StagePref* sps = nullptr;
    std::vector<ExitorFrontDoorPrefab*> efdp;
    std::vector<Exitor*> es;
    std::vector<AblockPref*> aps;
    std::vector<CameraPref*> cps;
    std::vector<SoruCarlInt*> scis;
    std::vector<BBlockPreff*> bps;
    std::vector<BasementPref2*> bp2s;
    std::vector<Basement2*> b2s;
    std::vector<UpstairScript*> uss;
    GameObject* SoruPanel = nullptr;
    Text* SoruText = nullptr;
    DilNumber* DNS = nullptr;
    SoruIsaretiGenel* sigs = nullptr;  // switched on and off (this one)

    void Start() override;
    void Update() override;

    void SoruCevapVoid();
    void SoruWatchPanelVoid();
    void SoruPanelOffVoid();
    Routine SoruCevapIE();

    // The objective the flags give (the last rule that holds), or none (the label keeps
    // its text).
    const Msg* Objective() const;
};

}  // namespace nl
