#pragma once
// The scene's language flags (one is 1) and the text-selection rule every label follows.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/text/Msg.h"

namespace nl {

class Text;

class DilNumber : public Behaviour {
public:
    int English = 1;
    int Turkce = 0;
    int ruski = 0;
    int Ispanyolca = 0;
    int Almanca = 0;
    int Fransizca = 0;
    int Cince = 0;

    // The first flag at 1 in the order English, Turkce, ruski, Ispanyolca, Almanca,
    // Fransizca, Cince; none when no flag is 1.
    std::optional<Lang> Selected() const;
    // Sets the label to the selected language's text; with no language it keeps its text.
    void Apply(Text* label, const Msg& msg) const;
    void Apply(Text& label, const Msg& msg) const { Apply(&label, msg); }
    // The selected text, or `fallback` when no flag is 1.
    std::string Pick(const Msg& msg, const std::string& fallback = {}) const;

    int& Flag(Lang l);
    // Sets the language's flag to 1 and the six others to 0.
    void Select(Lang l);
};

}  // namespace nl
