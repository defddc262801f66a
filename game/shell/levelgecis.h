#pragma once
// The main menu: Continue, New Game and New Game + with the difficulty panel, the settings
// panel, exit and the two web links, and the labels that follow the language every frame.
#include <array>
#include <string>

#include "engine/core/Behaviour.h"

namespace nl {

class AblockPref;
class AmmoPrefab;
class AmmoPrefapScript;
class AudioSource;
class BasementPosition;
class BasementPref2;
class BBlockPreff;
class Button;
class CameraPref;
class DilAyar;
class DilNumber;
class ExitorFrontDoorPrefab;
class GameObject;
class GraphicPref;
class GunsPrefaps;
class Medkit;
class PassDoorsPref;
class PlayerPrefHealt;
class SaveGame;
class StagePref;
class Text;
class ZorlukSetting;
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

    DilAyar* das = nullptr;
    DilNumber* dns = nullptr;
    StagePref* sps = nullptr;  // read
    StagePref* spp = nullptr;  // written
    GraphicPref* gps = nullptr;  // written while the settings panel is open
    ZorlukSetting* zss = nullptr;
    AmmoPrefab* aps = nullptr;
    AmmoPrefapScript* apps = nullptr;
    PlayerPrefHealt* php = nullptr;
    BBlockPreff* bbps = nullptr;
    AblockPref* abps = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    CameraPref* cps = nullptr;
    PassDoorsPref* pdps = nullptr;
    BasementPosition* bps = nullptr;
    BasementPref2* bp2s = nullptr;
    GunsPrefaps* gpp = nullptr;
    SaveGame* sgs = nullptr;
    Medkit* ms = nullptr;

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
    // Switches the progress stores on or off; New Game + leaves the weapon and bullet
    // records alone.
    void SetStoresEnabled(bool on, bool withArsenal);
    void StartNewGame(bool plus);
};

}  // namespace nl
