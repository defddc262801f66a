#pragma once
// The main menu: Continue, New Game and New Game + with the difficulty panel, the settings
// panel, exit and the two web links, and the labels that follow the language every frame.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/progress/StoreSet.h"

namespace nl {

class AudioSource;
class Button;
class GameObject;
class GraphicPref;
class Text;
struct AudioClip;

class levelgecis : public Behaviour {
public:
    // Labels of the four-button menu, of the five-button menu, and of the panels.
    Text* ContineText = nullptr;
    Text* NewGameText = nullptr;
    Text* SettingText = nullptr;
    Text* ExitText = nullptr;
    Text* ContineText1 = nullptr;
    Text* NewGameText1 = nullptr;
    Text* NewGamePlusText1 = nullptr;
    Text* SettingText1 = nullptr;
    Text* ExitText1 = nullptr;
    Text* GraphicText = nullptr;
    Text* NewGameAciklama = nullptr;
    Text* DifficualyBaslikText = nullptr;
    Text* DifficualyAciklamaText = nullptr;

    // Element 0: Continue of the four-button menu, element 1: of the five-button menu.
    std::array<Button*, 2> ContineButton{};
    Button* easybutton = nullptr;
    Button* normalbutton = nullptr;
    Button* hardbutton = nullptr;
    Button* nightmarebutton = nullptr;

    GameObject* Settingpanel = nullptr;
    GameObject* LoadingPanelGO = nullptr;
    GameObject* IntroGO = nullptr;
    GameObject* NewGamaPanel = nullptr;
    GameObject* DiffucilyPanel = nullptr;
    GameObject* NewgameOkButton = nullptr;
    GameObject* NewgamePlusOkButton = nullptr;

    AudioSource* seskaynek = nullptr;
    const AudioClip* clickSound = nullptr;

    std::string YoutubeUrl;
    std::string InstagramUrl;

    // The menu's stores (all of them: New Game resets the progress stores). Continue reads
    // the chapter flags, the difficulty panel writes the difficulty store.
    StoreSet stores;
    GraphicPref* gps = nullptr;  // written while the settings panel is open

    void Start() override;
    void Update() override;

    void ContineVoid();
    void NewGamePanelVoid();
    void NewGamePlusPanelVoid();
    void NewGamePanelOffVoid();
    void DifficulyVoid();
    void DifficulyOffVoid();
    void EasyVoid();
    void NormalVoid();
    void HardVoid();
    void NightmareVoid();
    void NewGameVoid();
    void NewGamePlusVoid();
    void SettingVoid();
    void SettingOffVoid();
    void YoutubeUrlVoid();
    void InstagranUrlVoid();
    void ExitVoid();

    Routine MenuStartIE();
    Routine NewGameIE();

private:
    void Click();
    void SetMenuLabels();
    void OpenNewGamePanel(bool plus);
    void ChooseDifficulty(Button* own, int easy, int normal, int hard);
    void StartNewGame(bool plus);
};

}  // namespace nl
