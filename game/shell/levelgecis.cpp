#include "game/shell/levelgecis.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilAyar.h"
#include "game/shell/DilNumber.h"
#include "game/shell/GraphicPref.h"
#include "game/shell/StagePref.h"
#include "game/shell/ZorlukSetting.h"
#include "game/text/MenuText.h"

namespace nl {

static void Show(GameObject* o, bool v) {
    if (o) o->SetActive(v);
}
static void Enable(Behaviour* b, bool v) {
    if (b) b->enabled = v;
}

void levelgecis::Start() { StartRoutine(MenuStartIE(), "MenuStartIE"); }

void levelgecis::Update() { SetMenuLabels(); }

void levelgecis::Click() {
    if (seskaynek) seskaynek->PlayOneShot(clickSound);
}

void levelgecis::SetMenuLabels() {
    if (!dns) return;
    dns->Apply(ContineText, kMenuContinue);
    dns->Apply(NewGameText, kMenuNewGame);
    dns->Apply(SettingText, kMenuSetting);
    dns->Apply(ExitText, kMenuExit);
    dns->Apply(ContineText1, kMenuContinue);
    dns->Apply(NewGameText1, kMenuNewGame);
    dns->Apply(NewGamePlusText1, kMenuNewGamePlus);
    dns->Apply(SettingText1, kMenuSetting);
    dns->Apply(ExitText1, kMenuExit);
    dns->Apply(GraphicText, kMenuGraphic);
}

void levelgecis::SetStoresEnabled(bool on, bool withArsenal) {
    Enable(aps, on);
    if (withArsenal) Enable(apps, on);
    Enable(php, on);
    Enable(spp, on);
    Enable(bbps, on);
    Enable(abps, on);
    Enable(efdps, on);
    Enable(cps, on);
    Enable(pdps, on);
    Enable(bps, on);
    Enable(bp2s, on);
    if (withArsenal) Enable(gpp, on);
    Enable(sgs, on);
}

Routine levelgecis::MenuStartIE() {
    co_await Wait(0.01);  // every behaviour of the scene has loaded its stored values by now
    // The progress stores stop writing; the medkit store switches itself off.
    SetStoresEnabled(false, true);
    if (sps && sps->Home == 1)
        for (Button* b : ContineButton)
            if (b) b->interactable = false;
    SetMenuLabels();
    co_await Wait(0.1);
    // The language store writes again only while the settings panel is open.
    Enable(das, false);
}

void levelgecis::ContineVoid() {
    Show(LoadingPanelGO, true);
    Click();
    if (!sps) return;
    // Upper floor is tested before the vent.
    const std::pair<int StagePref::*, const char*> order[] = {
        {&StagePref::Home, "1Home"},           {&StagePref::SchoolExitor, "2SchoolExitor"},
        {&StagePref::ABlock, "3SchoolAblock"}, {&StagePref::BBlock, "4SchoolBblock"},
        {&StagePref::Basement1, "5Basement"},  {&StagePref::Basement2, "6Basement2"},
        {&StagePref::Dream, "7Nightmare"},     {&StagePref::Upstair, "8SchoolUstKat 1"},
        {&StagePref::Vent, "9Vent"},           {&StagePref::Roof, "10SchoolRoof"},
    };
    for (auto [flag, scene] : order)
        if (sps->*flag == 1) {
            scenes().LoadSceneAsync(scene);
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
    if (dns) dns->Apply(NewGameAciklama, kNewGameWarning);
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
    if (zss) {
        zss->easy = easy;
        zss->normal = normal;
        zss->hard = hard;
        zss->nightmare = 0;
    }
    for (Button* b : {easybutton, normalbutton, hardbutton})
        if (b) b->interactable = (b != own);
    Click();
}

void levelgecis::EasyVoid() {
    ChooseDifficulty(easybutton, 1, 0, 0);
    if (!dns) return;
    dns->Apply(DifficualyBaslikText, kEasyTitle);
    dns->Apply(DifficualyAciklamaText, kEasyDescription);
}

void levelgecis::NormalVoid() {
    ChooseDifficulty(normalbutton, 0, 1, 0);
    if (!dns) return;
    dns->Apply(DifficualyBaslikText, kNormalTitle);
    dns->Apply(DifficualyAciklamaText, kNormalDescription);
}

void levelgecis::HardVoid() {
    ChooseDifficulty(hardbutton, 0, 0, 1);
    if (!dns) return;
    dns->Apply(DifficualyBaslikText, kHardTitle);
    dns->Apply(DifficualyAciklamaText, kHardDescription);
}

void levelgecis::NightmareVoid() {
    // Only the flags: no sound, no text, no button change.
    if (!zss) return;
    zss->easy = 0;
    zss->normal = 0;
    zss->hard = 0;
    zss->nightmare = 1;
}

void levelgecis::StartNewGame(bool plus) {
    Show(LoadingPanelGO, true);
    Click();
    SetStoresEnabled(true, !plus);
    Enable(ms, true);
    // The difficulty store switched itself off 2 s after the menu started, so the panel's
    // choice would never reach stored settings; it commits with the other stores.
    Enable(zss, true);

    // The reset is written through the stores' own per-frame writing; nothing is erased.
    if (aps) {
        aps->ClearPickups();
        if (!plus) aps->ExitorChestPref = aps->AblockChestPref = aps->BblockChestPref = aps->Basement1ChestPref = 0;
    }
    if (apps && !plus) {
        apps->RevolverBullet = 6;
        apps->RevolverMagazine = 0;
        apps->SawoffBullet = 6;
        apps->SawoffMagazine = 0;
    }
    if (php) php->PlayerHealt = 100;
    if (spp) spp->Home = 1;  // the first chapter clears the other flags itself
    if (bbps) bbps->DressingRoomDoorPref = bbps->DressingRoomDoorOpenPref = bbps->CabinetKeyPref = 0;
    if (abps) abps->ResetAll();
    if (efdps) efdps->ResetAll();
    if (cps) cps->cameramanPref = 0;
    if (pdps) pdps->Door320 = pdps->Door203 = pdps->Door303 = pdps->Door023 = pdps->Door032 = 0;
    if (bps) bps->Basement1Position = bps->Basement1VentPosition = bps->Basement2Position = 0;
    if (bp2s) bp2s->OilCanInt = bp2s->OilInt = bp2s->GeneratorHandleInt = bp2s->QuitDoorInt = 0;
    if (gpp && !plus) {
        gpp->RevolverDamage = 30;
        gpp->SawOffDamage = 50;
        gpp->RevolverCapicity = 6;
        gpp->SawoffCapicity = 2;
        gpp->RevolverPref = 0;
        gpp->SawoffPref = 0;
        gpp->RevolverGoldEnject = 0;
        gpp->RevolverGoldTriger = 0;
        gpp->RevolverGoldBase = 0;
        gpp->WeaponNumber = 0;
    }
    if (sgs) sgs->ExitorSavePoz = sgs->ABlockSavePoz = sgs->BasementSavePoz = 0;
    if (ms) {
        ms->MedkitBBlobkPref = ms->MedkitBasementPref = ms->MedkitBasement2Pref = 0;
        ms->MedkitUpstairPref = ms->MedkitRoofPref = 0;
        if (!plus) ms->MedkitMiktarInt = 0;
    }
    StartRoutine(NewGameIE(), "NewGameIE");
}

void levelgecis::NewGameVoid() { StartNewGame(false); }
void levelgecis::NewGamePlusVoid() { StartNewGame(true); }

Routine levelgecis::NewGameIE() {
    co_await Wait(1);
    scenes().LoadSceneAsync("1Home");
}

void levelgecis::SettingVoid() {
    Show(Settingpanel, true);
    Show(IntroGO, false);
    Enable(das, true);
    Enable(gps, true);
    Click();
}

void levelgecis::SettingOffVoid() {
    Show(Settingpanel, false);
    Show(IntroGO, true);
    Enable(das, false);
    Enable(gps, false);
    Click();
}

void levelgecis::YoutubeUrlVoid() { platform().OpenURL(YoutubeUrl); }
void levelgecis::InstagranUrlVoid() { platform().OpenURL(InstagramUrl); }
void levelgecis::ExitVoid() { platform().Quit(); }

}  // namespace nl
