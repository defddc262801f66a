/*
 * Derives one language from seven int flags and picks texts by it. Apply and Pick ask Selected on
 * each call and cache nothing, so a change made by Select shows at the next call.
 */
#include "game/shell/DilNumber.h"

#include "engine/ui/Graphic.h"

namespace nl {

std::optional<Lang> DilNumber::Selected() const {
    // The index is cast to Lang, so this order must match the enum's values. With Turkce and
    // Almanca both at 1, index 1 wins.
    const int flags[kLangCount] = {English, Turkce, ruski, Ispanyolca, Almanca, Fransizca, Cince};
    for (int i = 0; i < kLangCount; ++i)
        if (flags[i] == 1) return Lang(i);
    return std::nullopt;
}

void DilNumber::Apply(Text* label, const Msg& msg) const {
    if (!label) return;
    if (auto l = Selected()) {
        std::string_view t = msg[*l];
        if (label->text != t) label->text.assign(t);
    }
}

std::string DilNumber::Pick(const Msg& msg, const std::string& fallback) const {
    if (auto l = Selected()) return std::string(msg[*l]);
    return fallback;
}

int& DilNumber::Flag(Lang l) {
    switch (l) {
        case Lang::English: return English;
        case Lang::Turkce: return Turkce;
        case Lang::ruski: return ruski;
        case Lang::Ispanyolca: return Ispanyolca;
        case Lang::Almanca: return Almanca;
        case Lang::Fransizca: return Fransizca;
        case Lang::Cince: return Cince;
    }
    // Reached only with a value that names no language; the reference still needs a flag to bind
    // to.
    return English;
}

void DilNumber::Select(Lang l) {
    for (int i = 0; i < kLangCount; ++i) Flag(Lang(i)) = (Lang(i) == l) ? 1 : 0;
}

}  // namespace nl
