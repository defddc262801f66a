/*
 * Polls the settings' notice each frame and turns it into one line of text, so the line follows
 * both a new notice and a change of language.
 */
#include "game/shell/SaveNotice.h"

#include "engine/core/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"
#include "game/text/SaveText.h"

namespace nl {

void SaveNotice::Update() {
    if (!NoticeText) return;
    const Msg* msg = nullptr;
    switch (settings().notice()) {
        case Settings::Notice::None: break;
        case Settings::Notice::Restored: msg = showStartNotices ? &kSaveRestored : nullptr; break;
        case Settings::Notice::Reset: msg = showStartNotices ? &kSaveReset : nullptr; break;
        case Settings::Notice::CannotSave: msg = &kSaveCannot; break;
        case Settings::Notice::InUse: msg = &kSaveInUse; break;
    }
    // English stands in when there is no dns or no flag is 1. Without a message the string is
    // empty, which clears the line.
    const std::string english = msg ? std::string((*msg)[Lang::English]) : std::string();
    NoticeText->text = msg && dns ? dns->Pick(*msg, english) : english;
}

}  // namespace nl
