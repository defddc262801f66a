#pragma once
// Marks the language in use among the settings panel's seven language buttons: the mark of
// the chosen one is shown, the six others hidden.
#include <array>

#include "engine/core/Behaviour.h"
#include "game/text/Msg.h"

namespace nl {

class DilNumber;
class GameObject;

class LanguageMark : public Behaviour {
public:
    DilNumber* dns = nullptr;
    std::array<GameObject*, kLangCount> marks{};  // in the order of the language flags

    void Update() override;
};

}  // namespace nl
