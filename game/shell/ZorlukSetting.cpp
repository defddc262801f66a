/*
 * Loads the four difficulty flags in Awake and writes them back from Update for two seconds. A
 * difficulty chosen after that stays in the fields until the component is enabled again.
 */
#include "game/shell/ZorlukSetting.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<ZorlukSetting> kFields[] = {
    Flag("ez", &ZorlukSetting::easy),
    Flag("nz", &ZorlukSetting::normal),
    Flag("hz", &ZorlukSetting::hard),
    Flag("nmz", &ZorlukSetting::nightmare),
};

void ZorlukSetting::Awake() { LoadFields(*this, kFields, delete_); }

void ZorlukSetting::Start() { StartRoutine(zorlukScriptFalseIE(), "zorlukScriptFalseIE"); }

void ZorlukSetting::Update() { WriteFields(*this, kFields); }

Routine ZorlukSetting::zorlukScriptFalseIE() {
    co_await Wait(2);
    if (zss) zss->enabled = false;
}

}  // namespace nl
