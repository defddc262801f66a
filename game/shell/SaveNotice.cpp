#include "game/shell/SaveNotice.h"

#include "engine/core/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"
#include "game/text/SaveText.h"

namespace nl {

namespace {

const Msg* StartMsg(Settings::Notice n) {
    switch (n) {
        case Settings::Notice::Restored: return &kSaveRestored;
        case Settings::Notice::Reset: return &kSaveReset;
        default: return nullptr;
    }
}

const Msg* SaveMsg(Settings::Notice n) {
    switch (n) {
        case Settings::Notice::CannotSave: return &kSaveCannot;
        case Settings::Notice::InUse: return &kSaveInUse;
        case Settings::Notice::NoLock: return &kSaveNoLock;
        default: return nullptr;
    }
}

}  // namespace

void SaveNotice::Update() {
    if (!NoticeText) return;
    // What the start found (restored, lost) and whether progress is being saved are told
    // both, one line each: a restore into a folder that can't be written says both.
    std::string text;
    for (const Msg* msg : {showStartNotices ? StartMsg(settings().startNotice()) : nullptr,
                           SaveMsg(settings().saveNotice())}) {
        if (!msg) continue;
        const std::string english((*msg)[Lang::English]);
        if (!text.empty()) text += '\n';
        text += dns ? dns->Pick(*msg, english) : english;
    }
    NoticeText->text = text;
}

}  // namespace nl
