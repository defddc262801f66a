/*
 * Loads, holds and saves the options through one table, kFields, which gives each its key, default
 * and range. Loading replaces a bad value with the default, while Set clamps to the nearest bound
 * and writes at once. Cut-scene marks bypass the table and the held values, going straight to the
 * settings.
 */
#include "game/shell/ComfortPref.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace nl {

const StoreField<ComfortValues> ComfortPref::kFields[9] = {
    {"subtitlesize", &ComfortValues::subtitleSize, 1, NewGameReset::Keep, {}, 0, 2},
    {"subtitleback", &ComfortValues::subtitleBacking, 60, NewGameReset::Keep, {}, 0, 100},
    Flag("invertlook", &ComfortValues::invertLook, 0, NewGameReset::Keep),
    {"touchsize", &ComfortValues::touchSize, 1, NewGameReset::Keep, {}, 0, 2},
    {"touchalpha", &ComfortValues::touchOpacity, 100, NewGameReset::Keep, {}, ComfortPref::kOpacityBottom, 100},
    Flag("lefthanded", &ComfortValues::leftHanded, 0, NewGameReset::Keep),
    Flag("reduceflash", &ComfortValues::reduceFlashing, 0, NewGameReset::Keep),
    Flag("fastcutscenes", &ComfortValues::fastCutScenes, 0, NewGameReset::Keep),
    Flag("objectiveline", &ComfortValues::objectiveLine, 0, NewGameReset::Keep),
};

namespace {

// Shared by the quiet Read and the logging Start; a replaced value is corrected in the result
// only, and the stored one stays as it was.
ComfortValues Load(const Settings& settings, bool log) {
    ComfortValues out;
    for (const auto& f : ComfortPref::kFields) {
        int v = settings.GetInt(f.key, f.def);
        if (!f.Valid(v)) {
            if (log)
                LogWarning("stored \"" + std::string(f.key) + "\" = " + StoredText(v) + " is out of range; using " +
                           StoredText(f.def));
            v = f.def;
        }
        out.*f.member = v;
    }
    return out;
}

}  // namespace

ComfortValues ComfortValues::Read(const Settings& settings) { return Load(settings, false); }

void ComfortPref::Start() { values = Load(settings(), true); }

void ComfortPref::Set(int ComfortValues::*member, int value) {
    for (const auto& f : kFields) {
        if (f.member != member) continue;
        // Clamping lets Step overshoot: touchOpacity at 20 stepped by -20 asks for 0 and stays at
        // 20. A member absent from the table never gets here and changes nothing.
        values.*member = std::clamp(value, f.min, f.max);
        settings().SetInt(f.key, values.*member);
        return;
    }
}

bool ComfortPref::Seen(const Settings& settings, std::string_view cutScene) {
    return LoadFlag(settings, SeenKey(cutScene)) == 1;
}

void ComfortPref::MarkSeen(Settings& settings, std::string_view cutScene) { settings.SetInt(SeenKey(cutScene), 1); }

}  // namespace nl
