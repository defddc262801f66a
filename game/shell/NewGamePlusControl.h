#pragma once
// Switches the main menu from its four-button layout to the five-button layout with the
// New Game + button once New Game + is unlocked.
#include <array>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class NewGamePlus;

class NewGamePlusControl : public Behaviour {
public:
    NewGamePlus* ngps = nullptr;
    GameObject* newGamePlusButton = nullptr;
    // Element 0: the button in the four-button layout, element 1: in the five-button layout.
    std::array<GameObject*, 2> ContineGamePoz{};
    std::array<GameObject*, 2> NewGamePoz{};
    std::array<GameObject*, 2> SettingPoz{};
    std::array<GameObject*, 2> ExitPoz{};
    GameObject* NewGamePlusPoz = nullptr;

    void Start() override;

    Routine NewGamePlusControlIe();
};

}  // namespace nl
