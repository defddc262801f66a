#pragma once
// The sparks of the torn cable on the dark side, driven by its animator: while "flash" is
// set the cable spits short blue flashes; when "flash2" turns true it bursts once, brightly,
// and goes dead. The flashes follow game time through a fixed pattern, so a replay sparks
// the same way.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class GameObject;
class Light;

class ElectricFlash : public Behaviour {
public:
    Animator* anim = nullptr;
    Light* light = nullptr;
    GameObject* glow = nullptr;     // the bright spot at the cable's end, shown with a flash
    float intensity = 2.5f;         // a spark's light
    float burstIntensity = 7.0f;    // the last burst's
    float burstSeconds = 0.35f;

    void Start() override;
    void Update() override;

    // Whether a spark shines at `t` seconds after the sparking began. `calm` (the player's
    // reduced flashing): one slow glow every 1.6 s instead of bursts of quick flickers.
    static bool Spark(double t, bool calm = false);
    // What the light is held to when calm: a fraction of a spark's and the burst's light,
    // the burst spread over twice the time.
    static constexpr float kCalmLevel = 0.35f;

private:
    double sparkingSince_ = -1.0;
    double burstSince_ = -1.0;
};

}  // namespace nl
