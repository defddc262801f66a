#pragma once
// The credits of a chapter with an ending: the game's name, the thanks, the four endings
// with a small lock in the corner of each one not reached yet, the way back to the main
// menu and the two web links. Built hidden on its own canvas above the story panels; the
// chapter's ending shows it, opens the locks it has records for and binds the link
// buttons to its handlers.
#include <array>

namespace nl {

class Button;
class DilNumber;
class GameObject;
class PauseMenu;
class Scene;

struct CreditsPrefab {
    GameObject* canvas = nullptr;  // "CreditsCanvas"
    GameObject* panel = nullptr;   // "CreditPanel", hidden
    // The locks of the good, bad and the two other endings: "CreditGoodKilit",
    // "CreditBadKilit", "CreditAlt1Kilit", "CreditAlt2Kilit", hidden.
    std::array<GameObject*, 4> locks{};
    Button* mainMenu = nullptr;   // "CreditMainMenu" (the pause menu's way out), hidden
    Button* youtube = nullptr;    // "CreditYoutubeButton", not interactable
    Button* instagram = nullptr;  // "CreditInstagramButton", not interactable

    static CreditsPrefab Build(Scene& scene, DilNumber* dns, PauseMenu* pauseMenu);
};

}  // namespace nl
