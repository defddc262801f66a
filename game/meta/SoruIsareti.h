#pragma once
// The question-mark panel of the home chapter: pressing the button pauses the game and
// states the next thing to do, worked out from the Home behaviour's flags. The sentence is
// recomputed every frame while the behaviour is enabled: the scene's first second, and
// from a press of the button until the panel is closed.
#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class GameObject;
class Home;
class Text;
struct Msg;

class SoruIsareti : public Behaviour {
public:
    Home* hs = nullptr;
    GameObject* SoruPanel = nullptr;
    Text* SoruText = nullptr;
    DilNumber* DNS = nullptr;
    SoruIsareti* sis = nullptr;  // switched on and off (this one)

    void Start() override;
    void Update() override;

    void SoruCevapVoid();
    void SoruWatchPanelVoid();
    void SoruPanelOffVoid();
    Routine SoruCevapIE();

    // The objective the flags give, or none (the label keeps its text).
    static const Msg* Objective(const Home& h);
};

}  // namespace nl
