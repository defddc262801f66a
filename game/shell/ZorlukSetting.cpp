#include "game/shell/ZorlukSetting.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<ZorlukSetting> kFields[] = {
    {"ez", &ZorlukSetting::easy, 0},
    {"nz", &ZorlukSetting::normal, 0},
    {"hz", &ZorlukSetting::hard, 0},
    {"nmz", &ZorlukSetting::nightmare, 0},
};

void ZorlukSetting::Awake() { LoadFields(*this, kFields, delete_); }

void ZorlukSetting::Start() { StartRoutine(zorlukScriptFalseIE(), "zorlukScriptFalseIE"); }

void ZorlukSetting::Update() { WriteFields(*this, kFields); }

Routine ZorlukSetting::zorlukScriptFalseIE() {
    co_await Wait(2);
    if (zss) zss->enabled = false;
}

}  // namespace nl
