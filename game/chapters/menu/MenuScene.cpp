/*
 * Builds the title menu in one pass: the GameManager object with its stores and behaviours, then
 * one canvas holding the title view and the panels that open over it. Nothing here reacts to a
 * press; each button is bound to a handler of levelgecis, DilAyar or GraphicPref, and those
 * behaviours reach the panels, labels and buttons through the pointers stored in their fields
 * along the way. A behaviour therefore has to exist before the buttons that bind to it. Panels are
 * made from back to front and switched off once filled, so the scene starts on the title view with
 * its four-button column.
 */
#include "game/chapters/menu/MenuScene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ChapterTable.h"
#include "game/prefabs/ComfortPanelPrefab.h"
#include "game/prefabs/LanguageMark.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/ControlsCard.h"
#include "game/prefabs/SaveNoticePrefab.h"
#include "game/progress/StoreSet.h"
#include "game/shell/DilAyar.h"
#include "game/shell/DilNumber.h"
#include "game/shell/GraphicPref.h"
#include "game/shell/NewGamePlusControl.h"
#include "game/shell/levelgecis.h"
#include "game/text/MenuText.h"
#include "game/text/PauseText.h"

namespace nl {

namespace {

// Palette: near-black panels, grey buttons, pale text, blood red for what starts a game.
constexpr glm::vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.78f};
// Fully opaque, unlike the backdrop: the settings panel is filled with it edge to edge, and the
// title view must not show through.
constexpr glm::vec4 kPanel{0.07f, 0.07f, 0.08f, 1.0f};
constexpr glm::vec4 kButton{0.15f, 0.15f, 0.17f, 0.94f};
constexpr glm::vec4 kStart{0.30f, 0.06f, 0.06f, 0.95f};
constexpr glm::vec4 kText{0.86f, 0.85f, 0.82f, 1.0f};
constexpr glm::vec4 kAccent{0.72f, 0.07f, 0.07f, 1.0f};

// A full-size element that gets no image here. It exists so that its children can be switched on
// and off together, and since it fills its parent, places inside it mean the same as places in the
// parent.
GameObject* Group(Scene& scene, GameObject* parent, const std::string& name) {
    return PrefabUi::Fill(scene, name, parent);
}

// A full-size coloured layer; it takes touches (and so covers what is beneath) unless told not to.
GameObject* FullPanel(Scene& scene, GameObject* parent, const std::string& name, glm::vec4 color,
                      bool blocksPointers = true) {
    GameObject* o = PrefabUi::Fill(scene, name, parent);
    PrefabUi::AddImage(o, color)->raycastTarget = blocksPointers;
    return o;
}

// ax and ay choose the anchor point in the parent, from 0 at the left or top to 1 at the right or
// bottom; x and y are the offset from that point. An element anchored at the right or bottom edge
// thus needs negative offsets to stay inside.
GameObject* Box(Scene& scene, GameObject* parent, const std::string& name, UiPlace at, glm::vec4 color) {
    GameObject* o = PrefabUi::Element(scene, name, parent, at.ax, at.ay, at.x, at.y, at.w, at.h);
    PrefabUi::AddImage(o, color);
    return o;
}

// A button whose label is a child element named labelName (the menu sets most labels itself).
Button* MakeButton(Scene& scene, GameObject* parent, const std::string& name, UiPlace at, const std::string& labelName,
                   const std::string& labelText, float fontSize, glm::vec4 color = kButton) {
    GameObject* o = Box(scene, parent, name, at, color);
    auto* b = o->AddComponent<Button>();
    // The graphic is the image Box has just added, so the box has to be made before this lookup.
    b->targetGraphic = o->GetComponent<Image>();
    // The label is centred and smaller than the button by 24 across and 12 down, which leaves a
    // margin of 12 at each side and 6 above and below: a 400 by 130 button gets a 376 by 118
    // label.
    PrefabUi::Label(scene, labelName, o, UiPlace{0.5f, 0.5f, 0, 0, at.w - 24, at.h - 12}, labelText, fontSize, kText);
    return b;
}

// Symbols used where a label carries no words, so every language reads it.
constexpr const char* kYes = "\u2713";     // ✓
constexpr const char* kNo = "\u2717";      // ✗
constexpr const char* kPlay = "\u25B6";    // ▶
constexpr const char* kSkull = "\u2620";   // ☠
constexpr const char* kBack = "\u2190";    // ←

// The starting text of labels that the behaviours rewrite later through the pointers they are
// given.
std::string English(const Msg& m) { return std::string(m[Lang::English]); }

// The column of menu buttons on the title view. Four buttons: 130 apart from y 480; five:
// 118 apart from y 430.
UiPlace MenuSlot(int index, int count) {
    // Any count other than 4 gets the five-button measures. The last of four lands at 480 + 130 *
    // 3 = 870, the last of five at 430 + 118 * 4 = 902, so both columns end at nearly the same
    // height. The step has to stay larger than h: the gaps are 20 and 18.
    const float top = count == 4 ? 480.0f : 430.0f;
    const float step = count == 4 ? 130.0f : 118.0f;
    const float h = count == 4 ? 110.0f : 100.0f;
    return UiPlace{0.5f, 0.0f, 0.0f, top + step * float(index), 620.0f, h};
}

}  // namespace

// The order matters in places: the stores come before the behaviours that take them, and menu and
// das before the buttons bound to them. GraphicPref is added only in the settings section, just
// ahead of its own three buttons.
void MenuScene::Build(Scene& scene) {
    // --- Behaviours -----------------------------------------------------------------------
    GameObject* gm = scene.CreateObject("GameManager");
    // Every store: New Game and New Game + reset the progress stores from here.
    const StoreSet stores = StoreSet::Add(*gm, ChapterTable::Menu().stores, *gm);
    DilNumber* dns = stores.dns;
    DilAyar* das = stores.das;

    auto* menu = gm->AddComponent<levelgecis>();
    auto* ngpc = gm->AddComponent<NewGamePlusControl>();

    // One audio source serves the whole menu: the language, menu and graphics behaviours and the
    // accessibility panel are all handed this source and the same click clip.
    GameObject* soundGO = scene.CreateObject("MenuSound");
    auto* sound = soundGO->AddComponent<AudioSource>();
    const AudioClip* click = PrefabUi::ClickClip();
    das->sesKaynak = sound;
    das->clickSound = click;
    menu->seskaynek = sound;
    menu->clickSound = click;

    menu->stores = stores;
    menu->YoutubeUrl = kVideoUrl;
    menu->InstagramUrl = kPhotosUrl;
    ngpc->ngps = stores.ngps;

    // --- Canvas -----------------------------------------------------------------------------
    GameObject* canvas = PrefabUi::MakeCanvas(scene, "MenuCanvas", 0);
    // Purely a picture at the very back, so it is told not to take touches.
    FullPanel(scene, canvas, "Background", glm::vec4(0.025f, 0.025f, 0.03f, 1.0f), false);

    // Title view: the game's name over the column of menu buttons, web links in the corner.
    GameObject* intro = Group(scene, canvas, "IntroGO");
    // Both button layouts, the title and the web links hang from this one group, so menu can
    // switch the entire title view through a single pointer.
    menu->IntroGO = intro;
    Text* title = PrefabUi::Label(scene, "TitleText", intro, UiPlace{0.5f, 0.0f, 0, 210, 1500, 190}, "NIGHTLATCH", 150, kAccent);
    title->bold = true;
    Box(scene, intro, "TitleRule", UiPlace{0.5f, 0.0f, 0, 320, 720, 4}, glm::vec4(0.45f, 0.05f, 0.05f, 0.9f))
        ->GetComponent<Image>()
        ->raycastTarget = false;

    // Serves both layouts: a button of the second one calls the same handler as its twin in the
    // first and differs only in place and names. The label name is passed separately because the
    // labels are looked up by it further down.
    auto menuButton = [&](const char* name, UiPlace at, const char* labelName, const Msg& label, void (levelgecis::*h)(),
                          const char* handlerName) {
        Button* b = MakeButton(scene, intro, name, at, labelName, English(label), 56);
        b->Bind(menu, h, handlerName);
        return b;
    };

    // Four-button layout (shown until New Game + is unlocked).
    Button* cont0 = menuButton("ContineButton0", MenuSlot(0, 4), "ContineText", kMenuContinue, &levelgecis::ContineVoid,
                               "ContineVoid");
    Button* new0 = menuButton("NewGameButton0", MenuSlot(1, 4), "NewGameText", kMenuNewGame,
                              &levelgecis::NewGamePanelVoid, "NewGamePanelVoid");
    Button* set0 = menuButton("SettingButton0", MenuSlot(2, 4), "SettingText", kMenuSetting, &levelgecis::SettingVoid,
                              "SettingVoid");
    Button* exit0 =
        menuButton("ExitButton0", MenuSlot(3, 4), "ExitText", kMenuExit, &levelgecis::ExitVoid, "ExitVoid");

    // Five-button layout with New Game +, switched in by NewGamePlusControl.
    Button* cont1 = menuButton("ContineButton1", MenuSlot(0, 5), "ContineText1", kMenuContinue,
                               &levelgecis::ContineVoid, "ContineVoid");
    Button* new1 = menuButton("NewGameButton1", MenuSlot(1, 5), "NewGameText1", kMenuNewGame,
                              &levelgecis::NewGamePanelVoid, "NewGamePanelVoid");
    // The New Game + button sits in a group of its own. The group fills intro, so MenuSlot(2, 5)
    // still lines up with the other four buttons of the column.
    GameObject* plusPoz = Group(scene, intro, "NewGamePlusPoz");
    // Made directly rather than through menuButton, which always uses intro as the parent and the
    // grey colour.
    Button* plus = MakeButton(scene, plusPoz, "NewGamePlusButton", MenuSlot(2, 5), "NewGamePlusText1",
                                     English(kMenuNewGamePlus), 56, kStart);
    plus->Bind(menu, &levelgecis::NewGamePlusPanelVoid, "NewGamePlusPanelVoid");
    Button* set1 = menuButton("SettingButton1", MenuSlot(3, 5), "SettingText1", kMenuSetting, &levelgecis::SettingVoid,
                              "SettingVoid");
    Button* exit1 =
        menuButton("ExitButton1", MenuSlot(4, 5), "ExitText1", kMenuExit, &levelgecis::ExitVoid, "ExitVoid");
    // The two layouts share the same part of the screen and must not be shown together: the first
    // button spans 425 to 535 in the four-button column and 380 to 480 in the other, so they would
    // overlap.
    for (Button* b : {cont1, new1, set1, exit1}) b->gameObject->SetActive(false);
    // The group and the button inside it are both switched off, and ngpc receives a pointer to
    // each below.
    plusPoz->SetActive(false);
    plus->gameObject->SetActive(false);

    // Index 0 is the button of the four-button layout, index 1 its twin in the five-button one.
    menu->ContineButton = {cont0, cont1};
    // The names searched for here have to match the label names given when the buttons were made.
    // Renaming a label means changing it in both places; the fields ending in 1 belong to the
    // five-button layout.
    menu->ContineText = cont0->gameObject->Find("ContineText")->GetComponent<Text>();
    menu->NewGameText = new0->gameObject->Find("NewGameText")->GetComponent<Text>();
    menu->SettingText = set0->gameObject->Find("SettingText")->GetComponent<Text>();
    menu->ExitText = exit0->gameObject->Find("ExitText")->GetComponent<Text>();
    menu->ContineText1 = cont1->gameObject->Find("ContineText1")->GetComponent<Text>();
    menu->NewGameText1 = new1->gameObject->Find("NewGameText1")->GetComponent<Text>();
    menu->NewGamePlusText1 = plus->gameObject->Find("NewGamePlusText1")->GetComponent<Text>();
    menu->SettingText1 = set1->gameObject->Find("SettingText1")->GetComponent<Text>();
    menu->ExitText1 = exit1->gameObject->Find("ExitText1")->GetComponent<Text>();

    ngpc->newGamePlusButton = plus->gameObject;
    ngpc->NewGamePlusPoz = plusPoz;
    // Each pair keeps the order four-button layout first, five-button layout second. All four
    // pairs must agree, or a switch of layout would mix buttons of both columns.
    ngpc->ContineGamePoz = {cont0->gameObject, cont1->gameObject};
    ngpc->NewGamePoz = {new0->gameObject, new1->gameObject};
    ngpc->SettingPoz = {set0->gameObject, set1->gameObject};
    ngpc->ExitPoz = {exit0->gameObject, exit1->gameObject};

    // Web links, bottom right, each drawn as what it opens: the videos' player, the
    // photographs' camera.
    Button* video = MakeButton(scene, intro, "YoutubeButton", UiPlace{1.0f, 1.0f, -250, -100, 130, 130}, "YoutubeLabel", "", 64);
    video->Bind(menu, &levelgecis::YoutubeUrlVoid, "YoutubeUrlVoid");
    // With centres 150 apart and a width of 130, the two links stand 20 apart.
    Button* photos = MakeButton(scene, intro, "InstagramButton", UiPlace{1.0f, 1.0f, -100, -100, 130, 130}, "InstagramLabel", "", 64);
    photos->Bind(menu, &levelgecis::InstagranUrlVoid, "InstagranUrlVoid");
    PrefabUi::DrawAsPicture(video, PrefabUi::kVideoLinkSprite);
    PrefabUi::DrawAsPicture(photos, PrefabUi::kPhotosLinkSprite);

    // New-game panel: the warning and yes (on to the difficulty) or no.
    GameObject* ngPanel = FullPanel(scene, canvas, "NewGamaPanel", kBackdrop);
    // The backdrop takes touches, so the menu buttons dimmed behind it cannot be pressed while the
    // question is open.
    menu->NewGamaPanel = ngPanel;
    GameObject* ngBox = Box(scene, ngPanel, "NewGameBox", UiPlace{0.5f, 0.5f, 0, 0, 1180, 600}, kPanel);
    menu->NewGameAciklama = PrefabUi::Label(scene, "NewGameAciklama", ngBox, UiPlace{0.5f, 0.0f, 0, 190, 1060, 300}, English(kNewGameWarning), 50, kText);
    // Yes does not start a game: it calls DifficulyVoid, and NewGameVoid is bound only to the
    // start button of the difficulty panel.
    MakeButton(scene, ngBox, "NewGameYesButton", UiPlace{0.5f, 1.0f, -220, -110, 340, 120}, "NewGameYesLabel",
                      kYes, 72, kStart)
        ->Bind(menu, &levelgecis::DifficulyVoid, "DifficulyVoid");
    MakeButton(scene, ngBox, "NewGameNoButton", UiPlace{0.5f, 1.0f, 220, -110, 340, 120}, "NewGameNoLabel", kNo,
                      72)
        ->Bind(menu, &levelgecis::NewGamePanelOffVoid, "NewGamePanelOffVoid");
    ngPanel->SetActive(false);

    // Difficulty panel: title and description of the choice, four difficulties, back and start.
    GameObject* dPanel = FullPanel(scene, canvas, "DiffucilyPanel", kBackdrop);
    menu->DiffucilyPanel = dPanel;
    GameObject* dBox = Box(scene, dPanel, "DifficultyBox", UiPlace{0.5f, 0.5f, 0, 0, 1560, 900}, kPanel);
    // The title and the description below both start with the wording for Normal; menu keeps
    // pointers to them so that it can put in the words of another choice.
    Text* dTitle =
        PrefabUi::Label(scene, "DifficualyBaslikText", dBox, UiPlace{0.5f, 0.0f, 0, 110, 1400, 110}, English(kNormalTitle), 80, kAccent);
    dTitle->bold = true;
    menu->DifficualyBaslikText = dTitle;
    menu->DifficualyAciklamaText = PrefabUi::Label(scene, "DifficualyAciklamaText", dBox, UiPlace{0.5f, 0.0f, 0, 250, 1400, 150}, English(kNormalDescription), 46, kText);
    // The skull takes several bytes in UTF-8, so the whole string is appended n times; repeating a
    // single char would not work. skulls(3) gives three skulls.
    auto skulls = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += kSkull;
        return s;
    };
    // This array, the handlers and the handler names are read with the same index, which also sets
    // the number of skulls. A change of order has to be made in all three, and in the four
    // assignments after the loop.
    const std::array<const char*, 4> dNames = {"easybutton", "normalbutton", "hardbutton", "nightmarebutton"};
    const std::array<void (levelgecis::*)(), 4> dHandlers = {&levelgecis::EasyVoid, &levelgecis::NormalVoid,
                                                             &levelgecis::HardVoid, &levelgecis::NightmareVoid};
    const std::array<const char*, 4> dHandlerNames = {"EasyVoid", "NormalVoid", "HardVoid", "NightmareVoid"};
    std::array<Button*, 4> dButtons{};
    for (int i = 0; i < 4; ++i) {
        // The centres fall at -540, -180, 180 and 540. At a width of 320 that leaves gaps of 40,
        // and the row spans -700 to 700 inside a box that reaches from -780 to 780.
        dButtons[size_t(i)] = MakeButton(scene, dBox, dNames[size_t(i)],
                                                UiPlace{0.5f, 0.0f, -540.0f + 360.0f * float(i), 480, 320, 170},
                                                std::string(dNames[size_t(i)]) + "Label", skulls(i + 1), 56);
        dButtons[size_t(i)]->Bind(menu, dHandlers[size_t(i)], dHandlerNames[size_t(i)]);
        // Set for the difficulty and graphics rows, where one choice out of several stands; the
        // other buttons here keep the default.
        dButtons[size_t(i)]->selectedLook = true;
    }
    menu->easybutton = dButtons[0];
    menu->normalbutton = dButtons[1];
    menu->hardbutton = dButtons[2];
    menu->nightmarebutton = dButtons[3];
    MakeButton(scene, dBox, "DifficultyBackButton", UiPlace{0.5f, 1.0f, -360, -120, 340, 130},
                      "DifficultyBackLabel", kBack, 72)
        ->Bind(menu, &levelgecis::DifficulyOffVoid, "DifficulyOffVoid");
    Button* okNew = MakeButton(scene, dBox, "NewgameOkButton", UiPlace{0.5f, 1.0f, 300, -120, 460, 130},
                                      "NewgameOkLabel", kPlay, 72, kStart);
    okNew->Bind(menu, &levelgecis::NewGameVoid, "NewGameVoid");
    // Occupies exactly the same place as okNew, so only one of the two may be active at a time.
    // This one starts switched off, and menu gets both objects to swap them.
    Button* okPlus = MakeButton(scene, dBox, "NewgamePlusOkButton", UiPlace{0.5f, 1.0f, 300, -120, 460, 130},
                                       "NewgamePlusOkLabel", std::string(kPlay) + " +", 72,
                                       kStart);
    okPlus->Bind(menu, &levelgecis::NewGamePlusVoid, "NewGamePlusVoid");
    okPlus->gameObject->SetActive(false);
    menu->NewgameOkButton = okNew->gameObject;
    menu->NewgamePlusOkButton = okPlus->gameObject;
    dPanel->SetActive(false);

    // Settings panel: the seven languages (named in their own language), the graphics level
    // and the accessibility options.
    GameObject* sPanel = FullPanel(scene, canvas, "Settingpanel", kPanel);
    menu->Settingpanel = sPanel;
    // One row per language. The handler is a member of DilAyar, so these buttons are bound to das
    // and not to menu.
    struct LangButton {
        const char* name;
        const char* label;
        void (DilAyar::*handler)();
        const char* handlerName;
    };
    const LangButton langs[] = {
        {"EnglishButton", "English", &DilAyar::EnglishVoid, "EnglishVoid"},
        {"TurkishButton", "Türkçe", &DilAyar::TurkishVoid, "TurkishVoid"},
        {"RuskiButton", "Русский", &DilAyar::RuskiVoid, "RuskiVoid"},
        {"IspanyolcaButton", "Español", &DilAyar::IspanyolcaVoid, "IspanyolcaVoid"},
        {"AlmancaButton", "Deutsch", &DilAyar::AlmancaVoid, "AlmancaVoid"},
        {"FransizcaButton", "Français", &DilAyar::FransizcaVoid, "FransizcaVoid"},
        {"CinceButton", "中文", &DilAyar::CinceVoid, "CinceVoid"},
    };
    auto* languageMark = sPanel->AddComponent<LanguageMark>();
    languageMark->dns = dns;
    // The bound has to equal the number of rows in langs, and the row index is also the index into
    // marks. Adding or moving a language affects both.
    for (int i = 0; i < 7; ++i) {
        // Four in the first row, three centred in the second.
        const bool firstRow = i < 4;
        // The first row stands at -660, -220, 220 and 660, the second at -440, 0 and 440. The
        // spacing is 440 in both, so buttons 400 wide keep gaps of 40.
        const float x = firstRow ? -660.0f + 440.0f * float(i) : -440.0f + 440.0f * float(i - 4);
        const float y = firstRow ? 260.0f : 420.0f;
        const LangButton& l = langs[i];
        Button* b = MakeButton(scene, sPanel, l.name, UiPlace{0.5f, 0.0f, x, y, 400, 130},
                               std::string(l.name) + "Label", l.label, 54);
        b->Bind(das, l.handler, l.handlerName);
        // The language in use wears a bright frame.
        GameObject* mark = PrefabUi::Fill(scene, "ChosenMark", b->gameObject);
        // The frame fills the button and lies over it, so it must not take touches, or it would
        // catch the presses meant for the button.
        PrefabUi::AddImage(mark, glm::vec4(0.95f, 0.62f, 0.3f, 1.0f), "ring")->raycastTarget = false;
        languageMark->marks[size_t(i)] = mark;
    }
    // Graphics level: its caption and the three levels, kept by the graphics store.
    menu->GraphicText = PrefabUi::Label(scene, "GraphicText", sPanel, UiPlace{0.5f, 0.0f, 0, 600, 800, 80}, English(kMenuGraphic), 52, kText);
    // Unlike the stores taken from StoreSet above, this one is added to the GameManager object
    // here.
    auto* gps = gm->AddComponent<GraphicPref>();
    // The field points back at the component itself: in this menu a single GraphicPref both
    // answers the three buttons and is the store that menu->gps refers to.
    gps->gps = gps;
    gps->SesKaynak = sound;
    gps->click = click;
    menu->gps = gps;
    // The caption is a pointer to a Msg rather than finished text, because AddButton takes it
    // together with dns. These labels therefore need no pointer in menu, as the caption above the
    // row does.
    struct LevelButton {
        const char* name;
        const Msg* caption;
        void (GraphicPref::*handler)();
        const char* handlerName;
        float x;
    };
    const LevelButton levels[] = {
        {"LowButton", &kPauseLow, &GraphicPref::LowButton, "LowButton", -440},
        {"MediumButton", &kPauseMedium, &GraphicPref::MediumButton, "MediumButton", 0},
        {"HightButton", &kPauseHigh, &GraphicPref::HightButton, "HightButton", 440},
    };
    std::array<Button*, 3> levelButtons{};
    for (int i = 0; i < 3; ++i) {
        const LevelButton& l = levels[i];
        levelButtons[size_t(i)] =
            PrefabUi::AddButton(scene, l.name, sPanel, 0.5f, 0.0f, l.x, 720, 400, 120, dns, l.caption);
        // AddButton names its label child Caption, which is how the font size can be changed
        // afterwards.
        levelButtons[size_t(i)]->gameObject->Find("Caption")->GetComponent<Text>()->fontSize = 50;
        levelButtons[size_t(i)]->Bind(gps, l.handler, l.handlerName);
        levelButtons[size_t(i)]->selectedLook = true;
    }
    // levelButtons runs from left to right on screen as low, medium, high, while this list starts
    // at medium and ends with low. Hence the indices 1, 2, 0; copying the array straight across
    // would tie each level to the wrong button.
    gps->GraphicButtons = {levelButtons[1], levelButtons[2], levelButtons[0]};  // medium, high, low
    MakeButton(scene, sPanel, "SettingOffButton", UiPlace{1.0f, 0.0f, -110, 110, 150, 150}, "SettingOffLabel",
                      kNo, 80)
        ->Bind(menu, &levelgecis::SettingOffVoid, "SettingOffVoid");
    // The accessibility options: their button above the languages, their panel over the settings.
    ComfortPanelPrefab::Build(scene, canvas, sPanel, UiPlace{0.5f, 0.0f, 0, 110, 700, 120}, sPanel, dns, sound, click);
    sPanel->SetActive(false);

    // Please-wait panel: a dim veil for 1.5 s after a language choice. It lets touches through,
    // so a second choice can follow at once.
    GameObject* wait = FullPanel(scene, canvas, "PleaseWaitPanel", glm::vec4(0.0f, 0.0f, 0.0f, 0.55f), false);
    // Below the graphics row, clear of its caption.
    PrefabUi::Label(scene, "PleaseWaitText", wait, UiPlace{0.5f, 1.0f, 0, -110, 600, 140}, ". . .", 96, kText);
    wait->SetActive(false);
    // The panel is built switched off, and das holds the pointer because the language handlers are
    // the ones that need it.
    das->PleaseWaitPanel = wait;

    // The menu's loading panel, over everything.
    GameObject* loading = FullPanel(scene, canvas, "LoadingPanelGO", glm::vec4(0.01f, 0.01f, 0.012f, 1.0f));
    // Dots instead of a word, so the text needs no translation and no pointer for a language
    // change.
    PrefabUi::Label(scene, "MenuLoadingText", loading, UiPlace{0.5f, 0.5f, 0, 0, 600, 160}, ". . .", 96, kText);
    // Left with the default of taking touches, unlike the please-wait veil, so the menu buttons
    // beneath cannot be pressed again while it is up.
    loading->SetActive(false);
    menu->LoadingPanelGO = loading;
    SaveNoticePrefab::Build(scene, dns, true);
    // On a fresh install the controls card comes up once over the menu.
    ControlsCard::Build(scene, dns, true);
}

}  // namespace nl
