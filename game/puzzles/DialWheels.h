#pragma once
// Four number wheels of a padlock and their four buttons, shared by the chest lock and
// the upper floor's dial padlock: up and down turn the selected wheel a tenth of a turn
// (its digit wraps 9 to 0 and 0 to 9), left and right select the neighbouring wheel
// (wrapping). Once a button was pressed, the selected wheel glows.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class GameObject;
class PadLockEmissionColor;
struct AudioClip;

class DialWheels : public Behaviour {
public:
    PadLockEmissionColor* _pLockColor = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* clickSound = nullptr;
    std::vector<GameObject*> _rullers;  // "Ruller1".."Ruller4"
    int _scroolRuller = 0;
    int _changeRuller = 0;
    std::array<int, 4> _numberArray{};
    bool _isActveEmission = false;

    void Awake() override;  // the wheels to their zero position

    void PadlockUPButton();
    void PadlockDownButton();
    virtual void PadlockLeftButton();
    virtual void PadlockRightButton();

    // Lights the selected wheel and darkens the others, once a button was pressed.
    void MoveRulles();

protected:
    void Press();

private:
    void Turn(float degrees, int step);
};

}  // namespace nl
