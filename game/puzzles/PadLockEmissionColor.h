#pragma once
// The glow of one padlock wheel: while the wheel is selected its material pulses yellow
// (a triangle wave of the game time, period twice `tb->blinkingTime`, up to half strength
// at the default 0.5 s); otherwise it is dark. Used by the chest lock and the dial padlock.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class TimeBlinking;

class PadLockEmissionColor : public Behaviour {
public:
    TimeBlinking* tb = nullptr;
    GameObject* _myRuller = nullptr;  // its own wheel (taken at start when not authored)
    bool _isSelect = false;

    void Start() override;
    void BlinkingMaterial();
    // The glow's strength at game time t with half-period b (0 to 1).
    static float Pulse(double t, float b);
};

}  // namespace nl
