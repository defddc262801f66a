#include "game/shell/levelgecis.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/ChapterTable.h"
#include "game/player/Medkit.h"
#include "game/shell/DilAyar.h"
#include "game/shell/DilNumber.h"
#include "game/shell/GraphicPref.h"
#include "game/shell/StagePref.h"
#include "game/shell/ZorlukSetting.h"
#include "game/text/MenuText.h"

namespace nl {

void levelgecis::Start() { StartRoutine(MenuStartIE(), "MenuStartIE"); }

void levelgecis::Update() { SetMenuLabels(); }

void levelgecis::Click() {
    if (seskaynek) seskaynek->PlayOneShot(clickSound);
}

void levelgecis::SetMenuLabels() {
    if (!stores.dns) return;
    stores.dns->Apply(ContineText, kMenuContinue);
    stores.dns->Apply(NewGameText, kMenuNewGame);
    stores.dns->Apply(SettingText, kMenuSetting);
    stores.dns->Apply(ExitText, kMenuExit);
    stores.dns->Apply(ContineText1, kMenuContinue);
    stores.dns->Apply(NewGameText1, kMenuNewGame);
    stores.dns->Apply(NewGamePlusText1, kMenuNewGamePlus);
    stores.dns->Apply(SettingText1, kMenuSetting);
    stores.dns->Apply(ExitText1, kMenuExit);
    stores.dns->Apply(GraphicText, kMenuGraphic);
}

Routine levelgecis::MenuStartIE() {
    co_await Wait(0.01);  // every behaviour of the scene has loaded its stored values by now
    // The progress stores stop writing; the medkit store switches itself off.
    stores.SetProgressEnabled(false, true);
    if (stores.sps && stores.sps->Home == 1)
        for (Button* b : ContineButton)
            if (b) b->interactable = false;
    SetMenuLabels();
    co_await Wait(0.1);
    // The language store writes again only while the settings panel is open.
    Enable(stores.das, false);
}

void levelgecis::ContineVoid() {
    Show(LoadingPanelGO, true);
    Click();
    if (!stores.sps) return;
    // The rows stand in build order, which puts the upper floor before the vent.
    for (const ChapterRow& row : ChapterTable::Rows())
        if (row.flag && stores.sps->*row.flag == 1) {
            scenes().LoadSceneAsync(row.scene);
            return;
        }
    // No chapter flag at 1: the loading panel stays up and nothing loads.
}

void levelgecis::OpenNewGamePanel(bool plus) {
    Show(NewGamaPanel, true);
    Click();
    Show(NewgameOkButton, !plus);
    Show(NewgamePlusOkButton, plus);
    Show(Settingpanel, false);
    NormalVoid();  // every new game starts with Normal chosen
    if (stores.dns) stores.dns->Apply(NewGameAciklama, kNewGameWarning);
}

void levelgecis::NewGamePanelVoid() { OpenNewGamePanel(false); }
void levelgecis::NewGamePlusPanelVoid() { OpenNewGamePanel(true); }

void levelgecis::NewGamePanelOffVoid() {
    Show(NewGamaPanel, false);
    Click();
}

void levelgecis::DifficulyVoid() {
    Show(DiffucilyPanel, true);
    Show(NewGamaPanel, false);
}

void levelgecis::DifficulyOffVoid() { Show(DiffucilyPanel, false); }

void levelgecis::ChooseDifficulty(Button* own, int easy, int normal, int hard) {
    if (stores.zss) {
        stores.zss->easy = easy;
        stores.zss->normal = normal;
        stores.zss->hard = hard;
        stores.zss->nightmare = 0;
    }
    for (Button* b : {easybutton, normalbutton, hardbutton})
        if (b) b->interactable = (b != own);
    Click();
}

void levelgecis::EasyVoid() {
    ChooseDifficulty(easybutton, 1, 0, 0);
    if (!stores.dns) return;
    stores.dns->Apply(DifficualyBaslikText, kEasyTitle);
    stores.dns->Apply(DifficualyAciklamaText, kEasyDescription);
}

void levelgecis::NormalVoid() {
    ChooseDifficulty(normalbutton, 0, 1, 0);
    if (!stores.dns) return;
    stores.dns->Apply(DifficualyBaslikText, kNormalTitle);
    stores.dns->Apply(DifficualyAciklamaText, kNormalDescription);
}

void levelgecis::HardVoid() {
    ChooseDifficulty(hardbutton, 0, 0, 1);
    if (!stores.dns) return;
    stores.dns->Apply(DifficualyBaslikText, kHardTitle);
    stores.dns->Apply(DifficualyAciklamaText, kHardDescription);
}

void levelgecis::NightmareVoid() {
    // Only the flags: no sound, no text, no button change.
    if (!stores.zss) return;
    stores.zss->easy = 0;
    stores.zss->normal = 0;
    stores.zss->hard = 0;
    stores.zss->nightmare = 1;
}

void levelgecis::StartNewGame(bool plus) {
    Show(LoadingPanelGO, true);
    Click();
    stores.SetProgressEnabled(true, !plus);
    Enable(stores.ms, true);
    // The difficulty store switched itself off 2 s after the menu started, so the panel's
    // choice would never reach stored settings; it commits with the other stores.
    Enable(stores.zss, true);
    // The reset is written through the stores' own per-frame writing; nothing is erased.
    stores.NewGame(plus);
    StartRoutine(NewGameIE(), "NewGameIE");
}

void levelgecis::NewGameVoid() { StartNewGame(false); }
void levelgecis::NewGamePlusVoid() { StartNewGame(true); }

Routine levelgecis::NewGameIE() {
    co_await Wait(1);
    scenes().LoadSceneAsync(ChapterTable::Of(Chapter::Home).scene);
}

void levelgecis::SettingVoid() {
    Show(Settingpanel, true);
    Show(IntroGO, false);
    Enable(stores.das, true);
    Enable(gps, true);
    Click();
}

void levelgecis::SettingOffVoid() {
    Show(Settingpanel, false);
    Show(IntroGO, true);
    Enable(stores.das, false);
    Enable(gps, false);
    Click();
}

void levelgecis::YoutubeUrlVoid() { platform().OpenURL(YoutubeUrl); }
void levelgecis::InstagranUrlVoid() { platform().OpenURL(InstagramUrl); }
void levelgecis::ExitVoid() { platform().Quit(); }

}  // namespace nl
