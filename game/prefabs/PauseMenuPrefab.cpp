/*
 * Assembles the pause menu on an existing canvas and connects its buttons to the behaviours that
 * answer them. The behaviours and the audio source are created first, because buttons are bound to
 * them while the panels are being built; the references running the other way, from behaviours to
 * panels, are filled in at the end. ControlsButton and AchievementsButton are returned unbound for
 * other code to bind. After Build, AddAmbientOcclusion can hand the effects of further cameras to
 * the same GraphicPref.
 */
#include "game/prefabs/PauseMenuPrefab.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/ComfortPanelPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/GraphicPref.h"
#include "game/shell/GraphicSetting.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/PauseMenu.h"
#include "game/text/ControlsText.h"
#include "game/text/PauseText.h"

namespace nl {

PauseMenuPrefab PauseMenuPrefab::Build(Scene& scene, GameObject* canvas, DilNumber* dns,
                                       const std::array<ScreenEffect*, 5>& ambientOcclusion, const AudioClip* click) {
    if (!click) click = PrefabUi::ClickClip();
    PauseMenuPrefab p;

    // Behaviours and the click source.
    p.root = scene.CreateObject("PauseMenu");
    // PauseMenu, GraphicPref and the comfort panel share this one source for the click;
    // MouseSensivity is given neither source nor clip.
    auto* source = p.root->AddComponent<AudioSource>();
    p.pauseMenu = p.root->AddComponent<PauseMenu>();
    p.graphicPref = p.root->AddComponent<GraphicPref>();
    p.mouseSensivity = p.root->AddComponent<MouseSensivity>();

    // Full-screen layer over the movement widgets; a tap on it only clicks.
    p.blocker = PrefabUi::Fill(scene, "PauseHareketOnlemePanel", canvas);
    PrefabUi::AddImage(p.blocker, glm::vec4(0.0f, 0.0f, 0.0f, 0.55f));
    p.blocker->AddComponent<Button>()->Bind(p.pauseMenu, &PauseMenu::NullVoid, "NullVoid");
    p.blocker->SetActive(false);

    // The panel.
    p.pausePanel = PrefabUi::Element(scene, "PauseGamePanel", canvas, 0.5f, 0.5f, 0, 0, 1400, 860);
    PrefabUi::AddImage(p.pausePanel, glm::vec4(0.05f, 0.05f, 0.06f, 0.96f));
    GameObject* title = PrefabUi::Element(scene, "PauseTitle", p.pausePanel, 0.5f, 0.0f, 0, 52, 800, 80);
    Text* titleText = PrefabUi::AddText(title, std::string(kPauseTitle[Lang::English]), 56);
    titleText->bold = true;
    PrefabUi::Translate(title, titleText, dns, kPauseTitle);

    // Places a button by its centre, measured from the middle of the parent, with y growing
    // downward. For ControlsButton, the 1400 by 860 panel reaches from -700 to 700 and from -430
    // to 430, so the button spans -675 to -415 across and -418 to -338 down; the title, 800 wide,
    // begins at -400, which leaves a gap of 15. Symbols such as - and + need no translation and
    // come in as the fixed string with a null caption.
    auto button = [&](const char* name, GameObject* parent, float x, float y, float w, float h, const Msg* caption,
                      const char* fixed = "") {
        return PrefabUi::AddButton(scene, name, parent, 0.5f, 0.5f, x, y, w, h, dns, caption, fixed);
    };
    // The controls card's button in the panel's top-left corner, clear of the title.
    p.controlsButton = button("ControlsButton", p.pausePanel, -545, -378, 260, 80, &ControlsText::kTitle);

    // Tabs.
    button("SettingButton", p.pausePanel, -420, -275, 360, 90, &kPauseSetting)
        ->Bind(p.pauseMenu, &PauseMenu::SettingButtonVoid, "SettingButtonVoid");
    button("NotesButton", p.pausePanel, 0, -275, 360, 90, &kPauseNotes)
        ->Bind(p.pauseMenu, &PauseMenu::NotesButtonVoid, "NotesButtonVoid");
    p.achievementsButton = button("AchievementsButton", p.pausePanel, 420, -275, 360, 90, &kPauseAchievements);

    // Settings tab: graphics level and look sensitivity.
    p.settingPanel = PrefabUi::Element(scene, "SettingPanel", p.pausePanel, 0.5f, 0.5f, 0, 20, 1300, 460);
    PrefabUi::AddImage(p.settingPanel, glm::vec4(0.09f, 0.09f, 0.1f, 0.9f));
    p.settingPanel->AddComponent<GraphicSetting>();
    GameObject* gcap = PrefabUi::Element(scene, "GraphicCaption", p.settingPanel, 0.5f, 0.5f, 0, -180, 800, 60);
    PrefabUi::Translate(gcap, PrefabUi::AddText(gcap, std::string(kPauseGraphic[Lang::English]), 44), dns,
                        kPauseGraphic);
    Button* low = button("LowButton", p.settingPanel, -380, -100, 340, 90, &kPauseLow);
    Button* medium = button("MediumButton", p.settingPanel, 0, -100, 340, 90, &kPauseMedium);
    Button* high = button("HighButton", p.settingPanel, 380, -100, 340, 90, &kPauseHigh);
    low->Bind(p.graphicPref, &GraphicPref::LowButton, "LowButton");
    medium->Bind(p.graphicPref, &GraphicPref::MediumButton, "MediumButton");
    high->Bind(p.graphicPref, &GraphicPref::HightButton, "HightButton");

    GameObject* scap = PrefabUi::Element(scene, "SensivityCaption", p.settingPanel, 0.5f, 0.5f, 0, -15, 800, 60);
    PrefabUi::Translate(scap, PrefabUi::AddText(scap, std::string(kPauseSensitivity[Lang::English]), 44), dns,
                        kPauseSensitivity);
    button("SenEksButton", p.settingPanel, -260, 65, 140, 90, nullptr, "-")
        ->Bind(p.mouseSensivity, &MouseSensivity::SenEks, "SenEks");
    GameObject* value = PrefabUi::Element(scene, "SensivityText", p.settingPanel, 0.5f, 0.5f, 0, 65, 300, 90);
    // Starts empty; PlayerRig hands this text to CharacterControl.
    p.sensivityText = PrefabUi::AddText(value, "", 48);
    button("SenArtButton", p.settingPanel, 260, 65, 140, 90, nullptr, "+")
        ->Bind(p.mouseSensivity, &MouseSensivity::SenArt, "SenArt");

    // Notes tab: the journal of collected pages is authored inside it.
    p.notesPanel = PrefabUi::Element(scene, "NotesPanel", p.pausePanel, 0.5f, 0.5f, 0, 20, 1300, 460);
    PrefabUi::AddImage(p.notesPanel, glm::vec4(0.09f, 0.09f, 0.1f, 1.0f));
    // Settings and notes occupy the same rectangle, so one of them has to start hidden; the
    // settings tab is left active.
    p.notesPanel->SetActive(false);

    // Leaving the panel.
    button("ResetButton", p.pausePanel, -420, 330, 360, 90, &kPauseRestart)
        ->Bind(p.pauseMenu, &PauseMenu::ResetVoid, "ResetVoid");
    button("MainMenuButton", p.pausePanel, 0, 330, 360, 90, &kPauseMainMenu)
        ->Bind(p.pauseMenu, &PauseMenu::MainmenuVoid, "MainmenuVoid");
    button("ResumeButton", p.pausePanel, 420, 330, 360, 90, &kPauseResume)
        ->Bind(p.pauseMenu, &PauseMenu::PauseMenu0OffVoid, "PauseMenu0OffVoid");
    p.pausePanel->SetActive(false);

    // The on-screen pause button, top right.
    p.pauseButton = PrefabUi::Element(scene, "PauseButton", canvas, 1.0f, 0.0f, -90, 90, 120, 120);
    PrefabUi::AddImage(p.pauseButton, glm::vec4(0.16f, 0.15f, 0.14f, 0.8f), "pause");
    p.pauseButton->AddComponent<Button>()->Bind(p.pauseMenu, &PauseMenu::PauseMenuVoid, "PauseMenuVoid");

    // The accessibility options: their button at the foot of the settings tab, their panel
    // over the whole pause menu and its button.
    p.comfort = ComfortPanelPrefab::Build(scene, canvas, p.settingPanel, UiPlace{0.5f, 0.5f, 0, 170, 620, 80},
                                          p.pausePanel, dns, source, click);

    // Wiring.
    PauseMenu* pm = p.pauseMenu;
    pm->PauseGamePanel = p.pausePanel;
    pm->PauseHareketOnlemePanel = p.blocker;
    pm->PauseButton = p.pauseButton;
    pm->SettingPanel = p.settingPanel;
    pm->NotesPanel = p.notesPanel;
    pm->SesKaynak = source;
    pm->ClickSound = click;
    pm->gps = p.graphicPref;

    GraphicPref* g = p.graphicPref;
    // The slots run medium, high, low, while on screen the buttons read low, medium, high from the
    // left, so a slot number does not follow the position.
    g->GraphicButtons = {medium, high, low};
    for (Button* b : g->GraphicButtons) b->selectedLook = true;
    // Replaces the whole array, null entries included; AddAmbientOcclusion fills those nulls
    // later, so it has to run after this.
    g->FastSSAOScript = ambientOcclusion;
    // Points back at the behaviour itself, as mss does for MouseSensivity below, so what is read
    // through the reference is the object's own state.
    g->gps = g;
    g->SesKaynak = source;
    g->click = click;

    p.mouseSensivity->mss = p.mouseSensivity;
    return p;
}

// Const because the struct's own pointers stay as they are; the change lands in the GraphicPref
// they point to. The slots are searched from the front and the first null one is taken. With two
// effects passed to Build in slots 0 and 1, the player's view and death cameras get 2 and 3, and
// one more camera fits. Nothing checks for a camera already served, so a second call for it takes
// another slot.
ScreenEffect* PauseMenuPrefab::AddAmbientOcclusion(Camera* camera) const {
    if (!camera || !camera->gameObject || !graphicPref) return nullptr;
    for (ScreenEffect*& slot : graphicPref->FastSSAOScript) {
        if (slot) continue;
        slot = camera->gameObject->AddComponent<ScreenEffect>();
        slot->kind = ScreenEffectKind::AmbientOcclusion;
        slot->enabled = false;  // GraphicPref applies the stored level when the scene starts
        return slot;
    }
    return nullptr;
}

}  // namespace nl
