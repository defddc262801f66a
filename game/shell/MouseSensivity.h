#pragma once
// The look sensitivity under "spp": degrees of turn per pixel of touch drag. Loaded when
// the scene starts and written every frame while enabled; it switches itself off after
// 0.3 s, so a change made in the pause menu is kept only if a chapter exit switches it
// on again before the scene ends.
#include "engine/core/Behaviour.h"

namespace nl {

class MouseSensivity : public Behaviour {
public:
    float SensivityPref = 0.3f;
    MouseSensivity* mss = nullptr;  // the store the switch-off routine disables (this one)
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    static constexpr const char* kKey = "spp";
    static constexpr float kDefault = 0.3f;
    static constexpr float kStep = 0.1f;
    static constexpr float kTop = 1.0f;
    static constexpr float kBottom = 0.1f;

    void Start() override;
    void Update() override;

    void SenArt();  // one step up while below 1.0
    void SenEks();  // one step down while above 0.1

private:
    Routine ScriptFalseIE();
};

}  // namespace nl
