#include "game/shell/MouseSensivity.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<MouseSensivity, float> kFields[] = {
    // The buttons step between about 0.1 and 1.0 and the keypads set 0.05; a little slack
    // either side for the float sums.
    {MouseSensivity::kKey, &MouseSensivity::SensivityPref, MouseSensivity::kDefault, NewGameReset::Both, {}, 0.04f,
     1.1f},
};

void MouseSensivity::Start() {
    LoadFields(*this, kFields, delete_);
    StartRoutine(ScriptFalseIE(), "ScriptFalseIE");
}

void MouseSensivity::Update() { WriteFields(*this, kFields); }

Routine MouseSensivity::ScriptFalseIE() {
    co_await Wait(0.3);
    if (mss) mss->enabled = false;
}

void MouseSensivity::SenArt() {
    if (SensivityPref < kTop) SensivityPref += kStep;
}

void MouseSensivity::SenEks() {
    // The steps are plain float sums, so the bottom step lands a hair above 0.1
    // (0.100000016 from the default). A bare "above 0.1" test would then take one step
    // more, to about 1e-8, and freeze the look; the slack keeps the bottom at about 0.1.
    constexpr float kSlack = 0.001f;
    if (SensivityPref > kBottom + kSlack) SensivityPref -= kStep;
}

}  // namespace nl
