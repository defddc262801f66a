#include "game/shell/ZorlukSetting.h"

#include "engine/core/Settings.h"

namespace nl {

void ZorlukSetting::Awake() {
    easy = settings().GetInt("ez", 0);
    normal = settings().GetInt("nz", 0);
    hard = settings().GetInt("hz", 0);
    nightmare = settings().GetInt("nmz", 0);
}

void ZorlukSetting::Start() { StartRoutine(zorlukScriptFalseIE(), "zorlukScriptFalseIE"); }

void ZorlukSetting::Update() {
    settings().SetInt("ez", easy);
    settings().SetInt("nz", normal);
    settings().SetInt("hz", hard);
    settings().SetInt("nmz", nightmare);
}

Routine ZorlukSetting::zorlukScriptFalseIE() {
    co_await Wait(2);
    if (zss) zss->enabled = false;
}

}  // namespace nl
