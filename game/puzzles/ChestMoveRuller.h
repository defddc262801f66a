#pragma once
// The four number wheels of the chest lock and their buttons: up and down turn the
// selected wheel a tenth of a turn (its digit wraps 9 to 0 and 0 to 9), left and right
// select the neighbouring wheel (wrapping). While enabled (during the close-up), every
// frame it lights the selected wheel once a button was pressed and asks the chest to test
// the digits.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class ChessPadlock;
class GameObject;
class PadLockEmissionColor;
struct AudioClip;

class ChestMoveRuller : public Behaviour {
public:
    ChessPadlock* _lockPassword = nullptr;
    PadLockEmissionColor* _pLockColor = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* clickSound = nullptr;
    std::vector<GameObject*> _rullers;  // "Ruller1".."Ruller4"
    int _scroolRuller = 0;
    int _changeRuller = 0;
    std::array<int, 4> _numberArray{};
    bool _isActveEmission = false;

    void Awake() override;   // the wheels to their zero position
    void Update() override;  // MoveRulles, then the chest's test

    void PadlockUPButton();
    void PadlockDownButton();
    void PadlockLeftButton();
    void PadlockRightButton();

    void MoveRulles();

private:
    void Turn(float degrees, int step);
    void Press();
};

}  // namespace nl
