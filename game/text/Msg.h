#pragma once
// One row of a message table: the same text in the game's seven languages, in the order
// English, Turkish, Russian, Spanish, German, French, Chinese.
#include <array>
#include <string_view>

namespace nl {

enum class Lang { English, Turkce, ruski, Ispanyolca, Almanca, Fransizca, Cince };
inline constexpr int kLangCount = 7;

struct Msg {
    std::array<std::string_view, kLangCount> text;
    constexpr std::string_view operator[](Lang l) const { return text[size_t(l)]; }
};

}  // namespace nl
