#include "game/prefabs/HudPrefab.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/prefabs/ComfortHud.h"
#include "game/prefabs/CutSceneSpeed.h"
#include "game/prefabs/DamageTint.h"
#include "game/prefabs/HudKeys.h"
#include "game/prefabs/LabelBacking.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/TouchControls.h"

namespace nl {

namespace {

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kPanel{0.05f, 0.05f, 0.06f, 0.55f};
// The round buttons' disc and its light rim: both read on a dark view (the basement, the
// vent), so a button never shows as a bare glyph.
constexpr glm::vec4 kButton{0.16f, 0.15f, 0.14f, 0.8f};
constexpr glm::vec4 kRim{0.86f, 0.84f, 0.8f, 0.45f};
constexpr glm::vec4 kHand{0.86f, 0.82f, 0.68f, 0.9f};  // the action button stands out
constexpr glm::vec4 kHandInk{0.08f, 0.07f, 0.06f, 1.0f};
constexpr glm::vec4 kLabel{0.95f, 0.93f, 0.88f, 1.0f};

// A round button marked with a glyph, hidden or shown. The glyph label takes no
// pointers, so a tap anywhere on the button reaches it.
GameObject* IconButton(Scene& s, const std::string& name, GameObject* parent, float ax, float ay, float x, float y,
                       float size, const char* glyph, bool shown, glm::vec4 fill = kButton, glm::vec4 ink = kLabel,
                       const char* shape = "round") {
    GameObject* o = PrefabUi::Element(s, name, parent, ax, ay, x, y, size, size);
    auto* img = PrefabUi::AddImage(o, fill, shape);
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = img;
    if (std::string(shape) == "round") PrefabUi::AddImage(PrefabUi::Fill(s, "Rim", o), kRim, "ring", false);
    Text* t = PrefabUi::Label(s, "Glyph", o, {0.5f, 0.5f, 0, 0, size, size}, glyph, size * 0.5f, ink);
    t->wrap = false;
    o->SetActive(shown);
    return o;
}

// A full-screen picture driven by one bool of its animator: shown at `alpha` while true.
Animator* Overlay(Scene& s, const std::string& name, GameObject* parent, glm::vec3 rgb, float alpha,
                  const std::string& param) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    Image* img = PrefabUi::AddImage(o, glm::vec4(rgb, 0.0f), {}, false);
    auto* anim = o->AddComponent<Animator>();
    anim->onChanged = [img, rgb, alpha, param](const Animator::Change& c) {
        if (c.kind == "bool" && c.name == param) img->color = glm::vec4(rgb, c.value != 0 ? alpha : 0.0f);
    };
    return anim;
}

}  // namespace

HudPrefab HudPrefab::Build(Scene& s) {
    HudPrefab h;
    h.canvas = PrefabUi::MakeCanvas(s, "HudCanvas", PrefabUi::kHudLayer);
    GameObject* c = h.canvas;

    // Overlays under the controls: the hit flash and the blood of the death view.
    {
        GameObject* o = s.CreateObject("HitFlash", c);
        o->AddComponent<RectTransform>()->Stretch();
        auto* tint = o->AddComponent<DamageTint>();
        tint->image = PrefabUi::AddImage(o, glm::vec4(tint->rgb, 0.0f), {}, false);
        h.hitFlash = o->AddComponent<Animator>();
        h.hitFlash->onChanged = [tint](const Animator::Change& ch) {
            if (ch.kind == "bool" && ch.name == "phit") tint->Set(ch.value != 0);
        };
    }
    h.deadBlood = Overlay(s, "DeadBloodImage", c, {0.35f, 0.0f, 0.0f}, 0.6f, "dead");

    // The look area: the right 60 % of the screen, under every button placed on it.
    GameObject* look = s.CreateObject("LookArea", c);
    auto* lr = look->AddComponent<RectTransform>();
    lr->anchorMin = {0.4f, 0.0f};
    lr->anchorMax = {1.0f, 1.0f};
    lr->sizeDelta = {0.0f, 0.0f};
    PrefabUi::AddImage(look, kClear);
    h.lookArea = look->AddComponent<FixedTouchField2>();

    GameObject* cross = PrefabUi::Element(s, "Crosshair", c, 0.5f, 0.5f, 0, 0, 28, 28);
    Image* crossImg = PrefabUi::AddImage(cross, {1.0f, 1.0f, 1.0f, 0.7f}, "crosshair", false);
    h.crosshair = cross->AddComponent<Animator>();
    h.crosshair->onChanged = [crossImg](const Animator::Change& ch) {
        // Walking widens the crosshair a little.
        if (ch.kind == "bool" && ch.name == "hizch")
            crossImg->gameObject->GetComponent<RectTransform>()->sizeDelta = glm::vec2(ch.value != 0 ? 40.0f : 28.0f);
    };

    // Movement stick, bottom left; its knob is its first child.
    GameObject* stick = PrefabUi::Element(s, "JoyStick", c, 0.0f, 1.0f, 270, -270, 340, 340);
    PrefabUi::AddImage(stick, {0.8f, 0.8f, 0.8f, 0.25f}, "round");
    GameObject* knob = PrefabUi::Element(s, "Knob", stick, 0.5f, 0.5f, 0, 0, 150, 150);
    PrefabUi::AddImage(knob, {0.9f, 0.9f, 0.9f, 0.6f}, "round", false);
    h.joyStick = stick->AddComponent<JoyStick>();

    GameObject* crouch = IconButton(s, "CrouchButton", c, 0.0f, 1.0f, 525, -150, 140, "\u21E9", true);
    h.crouchButton = crouch->GetComponent<Button>();
    h.crouchImage = crouch->GetComponent<Image>();

    h.medkitUseButton = IconButton(s, "MedkitUseButton", c, 0.0f, 1.0f, 525, -330, 140, "\u271A", false, kButton,
                                   {0.85f, 0.15f, 0.12f, 1.0f});

    // Top left: health and the hint button.
    h.healthText = PrefabUi::Label(s, "HealthText", c, {0.0f, 0.0f, 240, 90, 300, 100}, "", 56, kLabel);
    h.healthText->alignment = TextAlign::MiddleLeft;
    h.healthText->bold = true;
    h.healthText->text = "100%";
    h.hintButton = IconButton(s, "HintButton", c, 0.0f, 0.0f, 90, 240, 110, "?", true);
    h.hintText = PrefabUi::Label(s, "HintText", c, {0.0f, 0.0f, 620, 240, 860, 110}, "", 40, kLabel);
    h.hintText->alignment = TextAlign::MiddleLeft;
    h.hintText->bestFit = true;  // the objective reminder: a long objective shrinks to fit
    h.hintText->minFontSize = 20;
    h.hintText->gameObject->SetActive(false);

    // Carried items, under the hint: a column of icons kItemRowStep apart, each caption on
    // one line right of its icon; two rows stay clear of the stick on a 19.5:9 screen.
    h.itemIconPlace = PrefabUi::Element(s, "ItemIconPlace", c, 0.0f, 0.0f, 90, 360, 110, 110);
    h.iconText = PrefabUi::Label(s, "IconText", c, {0.0f, 0.0f, 515, 360, 700, 100}, "", 34, kLabel);
    h.iconText->alignment = TextAlign::MiddleLeft;

    // Top right: the pause button's place and the ammunition beside it.
    h.pausePlace = PrefabUi::Element(s, "PauseButtonPlace", c, 1.0f, 0.0f, -90, 90, 120, 120);
    h.mermiPanel = PrefabUi::Element(s, "MermiPanel", c, 1.0f, 0.0f, -330, 90, 300, 110);
    PrefabUi::AddImage(h.mermiPanel, kPanel, {}, false);
    h.ammoText = PrefabUi::Label(s, "AmmoText", h.mermiPanel, {0.5f, 0.5f, 0, 0, 290, 100}, "", 52, kLabel);
    h.ammoText->bold = true;
    h.mermiPanel->SetActive(false);

    // Top centre: the achievement pop-up's place.
    h.achievementPlace = PrefabUi::Element(s, "AchievementPlace", c, 0.5f, 0.0f, 0, 110, 900, 150);

    // Bottom right: attack, reload and weapon switch.
    h.baseballFireButton = IconButton(s, "BaseballBateFireButton", c, 1.0f, 1.0f, -240, -250, 230, "\u2694", true);
    h.revolverFireButton = IconButton(s, "RevolverFireButton", c, 1.0f, 1.0f, -240, -250, 230, "\u25CE", false);
    h.sawoffFireButton = IconButton(s, "SawoffFireButton", c, 1.0f, 1.0f, -240, -250, 230, "\u25C9", false);
    h.revolverReloadButton = IconButton(s, "RevolverReloadButton", c, 1.0f, 1.0f, -440, -370, 150, "\u27F3", false);
    h.sawoffReloadButton = IconButton(s, "SawoffReloadButton", c, 1.0f, 1.0f, -440, -370, 150, "\u27F3", false);
    h.weaponSwitchButton = IconButton(s, "WeaponSwitchButton", c, 1.0f, 1.0f, -200, -520, 150, "\u21C4", true);

    // Right of centre: the action button's place and its caption on a dark plate.
    h.actionPlace = PrefabUi::Element(s, "ActionPlace", c, 1.0f, 0.5f, -640, -10, 190, 190);
    h.medkitHand = h.MakeHandButton(s, "MedkitHand");
    GameObject* actionBack = PrefabUi::Element(s, "ActionLabelBacking", c, 1.0f, 0.5f, -640, -160, 480, 90);
    Image* actionPlate = PrefabUi::AddImage(actionBack, kPanel, {}, false);
    h.actionLabel = PrefabUi::Label(s, "ActionLabel", actionBack, {0.5f, 0.5f, 0, 0, 460, 84}, "", 44, kLabel);
    // A long caption ("Вход через заднюю дверь") shrinks to stay on its plate.
    h.actionLabel->bestFit = true;
    h.actionLabel->minFontSize = 26;
    auto* ab = actionBack->AddComponent<LabelBacking>();
    ab->label = h.actionLabel;
    ab->backing = actionPlate;

    // Bottom centre: the subtitle line, large, on a dark plate while it has text.
    // Between the stick and the weapon buttons, clear of both.
    // Its bottom stays above the letterbox bars of the cut scenes; a long line shrinks to
    // fit, and the plate covers only the lines, so little of what a remark speaks of.
    // Its width is what the screen leaves between the crouch and medkit buttons on the left
    // and the reload button on the right (a 4:3 screen leaves less than 16:9).
    GameObject* subBack = PrefabUi::Element(s, "SubtitleBacking", c, 0.5f, 1.0f, 0, -235, 720, 160);
    {
        constexpr float left = 615.0f, right = 535.0f;
        auto* rt = subBack->GetComponent<RectTransform>();
        rt->anchorMin = {0.0f, 1.0f};
        rt->anchorMax = {1.0f, 1.0f};
        rt->sizeDelta = {-(left + right), 160.0f};
        rt->anchoredPosition = {(left - right) * 0.5f, -235.0f};
    }
    h.subtitle = PrefabUi::Label(s, "SubtitleText", subBack, {0.5f, 0.5f, 0, 0, 700, 150}, "", 42, kLabel);
    h.subtitle->gameObject->GetComponent<RectTransform>()->Stretch(5);
    h.subtitle->bestFit = true;
    h.subtitle->minFontSize = 24;
    h.subtitle->backdrop = glm::vec4(0.0f, 0.0f, 0.0f, 0.6f);
    h.subtitle->alignment = TextAlign::LowerCenter;

    // The game-over panel over everything: replay, or come back once.
    h.gameOverPanel = s.CreateObject("GameOverPanel", c);
    h.gameOverPanel->AddComponent<RectTransform>()->Stretch();
    PrefabUi::AddImage(h.gameOverPanel, {0.0f, 0.0f, 0.0f, 0.55f});
    h.replayButton = IconButton(s, "ReplayButton", h.gameOverPanel, 0.5f, 0.6f, -190, 0, 220, "\u27F2", true)
                         ->GetComponent<Button>();
    GameObject* res = IconButton(s, "ResurrectButton", h.gameOverPanel, 0.5f, 0.6f, 190, 0, 220, "\u2665", true, kButton,
                                {0.85f, 0.15f, 0.12f, 1.0f});
    h.resurrectButton = res->GetComponent<Button>();
    h.resurrectImage = res->GetComponent<Image>();
    h.gameOverPanel->SetActive(false);

    h.touchControls = c->AddComponent<TouchControls>();
    h.touchControls->widgets = {stick, look, crouch};

    // The comfort options: the touch controls' size, opacity and hand, the subtitle's size
    // and plate.
    auto* comfort = c->AddComponent<ComfortHud>();
    comfort->leftControls = {stick, crouch, h.medkitUseButton};
    comfort->rightControls = {h.baseballFireButton,   h.revolverFireButton, h.sawoffFireButton,
                              h.revolverReloadButton, h.sawoffReloadButton, h.weaponSwitchButton,
                              h.actionPlace};
    comfort->actionLabel = actionBack;
    comfort->actionPlace = h.actionPlace;
    comfort->lookArea = look;
    comfort->joyStick = stick;
    comfort->subtitleBacking = subBack;
    comfort->subtitle = h.subtitle;

    // Cut scenes seen before: the button held to play the rest fast, over the story's
    // panels and bars (which take the touches beneath them).
    GameObject* fastCanvas = PrefabUi::MakeCanvas(s, "CutSceneFastCanvas", PrefabUi::kStoryLayer + 2);
    GameObject* fast = IconButton(s, "CutSceneFastButton", fastCanvas, 1.0f, 0.5f, -160, 0, 200,
                                  "\u25B6\u25B6", false);
    auto* speed = fastCanvas->AddComponent<CutSceneSpeed>();
    speed->hintButton = h.hintButton;
    speed->gameOverPanel = h.gameOverPanel;
    speed->fastButton = fast->GetComponent<Button>();

    h.keys = c->AddComponent<HudKeys>();
    h.keys->bindings = {
        {Key::E, GamepadButton::A, {h.actionPlace}},
        {Key::C, GamepadButton::B, {crouch}},
        {Key::Escape, GamepadButton::Start, {h.pausePlace}},
        {Key::F, GamepadButton::RightShoulder, {h.baseballFireButton, h.revolverFireButton, h.sawoffFireButton}},
        {Key::R, GamepadButton::X, {h.revolverReloadButton, h.sawoffReloadButton}},
        {Key::Q, GamepadButton::Y, {h.weaponSwitchButton}},
        {Key::Num1, GamepadButton::DPadDown, {h.medkitUseButton}},
        {Key::Tab, GamepadButton::Back, {h.hintButton}},
    };

    h.controls = {stick,
                  look,
                  crouch,
                  h.medkitUseButton,
                  h.pausePlace,
                  h.hintButton,
                  h.baseballFireButton,
                  h.revolverFireButton,
                  h.sawoffFireButton,
                  h.revolverReloadButton,
                  h.sawoffReloadButton,
                  h.weaponSwitchButton,
                  h.mermiPanel,
                  h.actionPlace};
    return h;
}

GameObject* HudPrefab::MakeHandButton(Scene& s, const std::string& name) const {
    return IconButton(s, name, actionPlace, 0.5f, 0.5f, 0, 0, 190, "\u261D", false, kHand, kHandInk, "rounded");
}

GameObject* HudPrefab::MakeRoundButton(Scene& s, const std::string& name, GameObject* parent, float ax, float ay,
                                       float x, float y, float size, const char* glyph) const {
    return IconButton(s, name, parent, ax, ay, x, y, size, glyph, true);
}

GameObject* HudPrefab::GatherControls(Scene& s, GameObject* pauseButton) const {
    std::vector<GameObject*> drawn;
    for (Transform* t : canvas->transform.children()) drawn.push_back(t->gameObject);
    GameObject* group = PrefabUi::Fill(s, "HudControls", canvas);
    for (GameObject* o : drawn) {
        bool control = o == pauseButton || (crosshair && o == crosshair->gameObject) ||
                       (healthText && o == healthText->gameObject) ||
                       (o != actionPlace && std::find(controls.begin(), controls.end(), o) != controls.end());
        o->SetParent(group);
        if (!control) o->SetParent(canvas);
    }
    return group;
}

}  // namespace nl
