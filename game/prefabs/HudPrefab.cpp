#include "game/prefabs/HudPrefab.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/prefabs/HudKeys.h"
#include "game/prefabs/LabelBacking.h"
#include "game/prefabs/TouchControls.h"

namespace nl {

namespace {

constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr glm::vec4 kPanel{0.05f, 0.05f, 0.06f, 0.55f};
constexpr glm::vec4 kButton{0.08f, 0.08f, 0.09f, 0.55f};
constexpr glm::vec4 kHand{0.86f, 0.82f, 0.68f, 0.9f};  // the action button stands out
constexpr glm::vec4 kHandInk{0.08f, 0.07f, 0.06f, 1.0f};
constexpr glm::vec4 kLabel{0.95f, 0.93f, 0.88f, 1.0f};

// Anchored at (ax, ay) of the parent, centre offset (x, y), size (w, h), y down.
GameObject* Element(Scene& s, const std::string& name, GameObject* parent, float ax, float ay, float x, float y,
                    float w, float h) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(ax, ay, x, y, w, h);
    return o;
}

Image* Picture(GameObject* o, glm::vec4 color, const std::string& sprite = {}, bool takesPointers = true) {
    auto* i = o->AddComponent<Image>();
    i->color = color;
    i->sprite = sprite;
    i->raycastTarget = takesPointers;
    return i;
}

Text* Label(GameObject* o, float size, TextAlign align = TextAlign::MiddleCenter) {
    auto* t = o->AddComponent<Text>();
    t->fontSize = size;
    t->alignment = align;
    t->color = kLabel;
    return t;
}

// A round button marked with a glyph, hidden or shown. The glyph label takes no
// pointers, so a tap anywhere on the button reaches it.
GameObject* IconButton(Scene& s, const std::string& name, GameObject* parent, float ax, float ay, float x, float y,
                       float size, const char* glyph, bool shown, glm::vec4 fill = kButton, glm::vec4 ink = kLabel,
                       const char* shape = "round") {
    GameObject* o = Element(s, name, parent, ax, ay, x, y, size, size);
    auto* img = Picture(o, fill, shape);
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = img;
    GameObject* mark = Element(s, "Glyph", o, 0.5f, 0.5f, 0, 0, size, size);
    Text* t = Label(mark, size * 0.5f);
    t->text = glyph;
    t->color = ink;
    t->wrap = false;
    o->SetActive(shown);
    return o;
}

// A full-screen picture driven by one bool of its animator: shown at `alpha` while true.
Animator* Overlay(Scene& s, const std::string& name, GameObject* parent, glm::vec3 rgb, float alpha,
                  const std::string& param) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    Image* img = Picture(o, glm::vec4(rgb, 0.0f), {}, false);
    auto* anim = o->AddComponent<Animator>();
    anim->onChanged = [img, rgb, alpha, param](const Animator::Change& c) {
        if (c.kind == "bool" && c.name == param) img->color = glm::vec4(rgb, c.value != 0 ? alpha : 0.0f);
    };
    return anim;
}

}  // namespace

HudPrefab HudPrefab::Build(Scene& s) {
    HudPrefab h;
    h.canvas = s.CreateObject("HudCanvas");
    h.canvas->AddComponent<Canvas>()->sortOrder = 10;
    h.canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* c = h.canvas;

    // Overlays under the controls: the hit flash and the blood of the death view.
    h.hitFlash = Overlay(s, "HitFlash", c, {0.7f, 0.0f, 0.0f}, 0.35f, "phit");
    h.deadBlood = Overlay(s, "DeadBloodImage", c, {0.35f, 0.0f, 0.0f}, 0.6f, "dead");

    // The look area: the right 60 % of the screen, under every button placed on it.
    GameObject* look = s.CreateObject("LookArea", c);
    auto* lr = look->AddComponent<RectTransform>();
    lr->anchorMin = {0.4f, 0.0f};
    lr->anchorMax = {1.0f, 1.0f};
    lr->sizeDelta = {0.0f, 0.0f};
    Picture(look, kClear);
    h.lookArea = look->AddComponent<FixedTouchField2>();

    GameObject* cross = Element(s, "Crosshair", c, 0.5f, 0.5f, 0, 0, 28, 28);
    Image* crossImg = Picture(cross, {1.0f, 1.0f, 1.0f, 0.7f}, "crosshair", false);
    h.crosshair = cross->AddComponent<Animator>();
    h.crosshair->onChanged = [crossImg](const Animator::Change& ch) {
        // Walking widens the crosshair a little.
        if (ch.kind == "bool" && ch.name == "hizch")
            crossImg->gameObject->GetComponent<RectTransform>()->sizeDelta = glm::vec2(ch.value != 0 ? 40.0f : 28.0f);
    };

    // Movement stick, bottom left; its knob is its first child.
    GameObject* stick = Element(s, "JoyStick", c, 0.0f, 1.0f, 270, -270, 340, 340);
    Picture(stick, {0.8f, 0.8f, 0.8f, 0.25f}, "round");
    GameObject* knob = Element(s, "Knob", stick, 0.5f, 0.5f, 0, 0, 150, 150);
    Picture(knob, {0.9f, 0.9f, 0.9f, 0.6f}, "round", false);
    h.joyStick = stick->AddComponent<JoyStick>();

    GameObject* crouch = IconButton(s, "CrouchButton", c, 0.0f, 1.0f, 525, -150, 140, "\u21E9", true);
    h.crouchButton = crouch->GetComponent<Button>();
    h.crouchImage = crouch->GetComponent<Image>();

    h.medkitUseButton = IconButton(s, "MedkitUseButton", c, 0.0f, 1.0f, 525, -330, 140, "\u271A", false, kButton,
                                   {0.85f, 0.15f, 0.12f, 1.0f});

    // Top left: health and the hint button.
    GameObject* health = Element(s, "HealthText", c, 0.0f, 0.0f, 240, 90, 300, 100);
    h.healthText = Label(health, 56, TextAlign::MiddleLeft);
    h.healthText->bold = true;
    h.healthText->text = "100%";
    h.hintButton = IconButton(s, "HintButton", c, 0.0f, 0.0f, 90, 240, 110, "?", true);
    GameObject* hint = Element(s, "HintText", c, 0.0f, 0.0f, 620, 240, 860, 110);
    h.hintText = Label(hint, 40, TextAlign::MiddleLeft);
    hint->SetActive(false);

    // Carried items, under the hint.
    h.itemIconPlace = Element(s, "ItemIconPlace", c, 0.0f, 0.0f, 90, 390, 110, 110);
    GameObject* iconText = Element(s, "IconText", c, 0.0f, 0.0f, 400, 390, 480, 100);
    h.iconText = Label(iconText, 36, TextAlign::MiddleLeft);

    // Top right: the pause button's place and the ammunition beside it.
    h.pausePlace = Element(s, "PauseButtonPlace", c, 1.0f, 0.0f, -90, 90, 120, 120);
    h.mermiPanel = Element(s, "MermiPanel", c, 1.0f, 0.0f, -330, 90, 300, 110);
    Picture(h.mermiPanel, kPanel, {}, false);
    GameObject* ammo = Element(s, "AmmoText", h.mermiPanel, 0.5f, 0.5f, 0, 0, 290, 100);
    h.ammoText = Label(ammo, 52);
    h.ammoText->bold = true;
    h.mermiPanel->SetActive(false);

    // Top centre: the achievement pop-up's place.
    h.achievementPlace = Element(s, "AchievementPlace", c, 0.5f, 0.0f, 0, 110, 900, 150);

    // Bottom right: attack, reload and weapon switch.
    h.baseballFireButton = IconButton(s, "BaseballBateFireButton", c, 1.0f, 1.0f, -240, -250, 230, "\u2694", true);
    h.revolverFireButton = IconButton(s, "RevolverFireButton", c, 1.0f, 1.0f, -240, -250, 230, "\u25CE", false);
    h.sawoffFireButton = IconButton(s, "SawoffFireButton", c, 1.0f, 1.0f, -240, -250, 230, "\u25C9", false);
    h.revolverReloadButton = IconButton(s, "RevolverReloadButton", c, 1.0f, 1.0f, -440, -370, 150, "\u27F3", false);
    h.sawoffReloadButton = IconButton(s, "SawoffReloadButton", c, 1.0f, 1.0f, -440, -370, 150, "\u27F3", false);
    h.weaponSwitchButton = IconButton(s, "WeaponSwitchButton", c, 1.0f, 1.0f, -200, -520, 150, "\u21C4", true);

    // Right of centre: the action button's place and its caption on a dark plate.
    h.actionPlace = Element(s, "ActionPlace", c, 1.0f, 0.5f, -640, -10, 190, 190);
    h.medkitHand = h.MakeHandButton(s, "MedkitHand");
    GameObject* actionBack = Element(s, "ActionLabelBacking", c, 1.0f, 0.5f, -640, -160, 480, 90);
    Image* actionPlate = Picture(actionBack, kPanel, {}, false);
    GameObject* actionLabel = Element(s, "ActionLabel", actionBack, 0.5f, 0.5f, 0, 0, 460, 84);
    h.actionLabel = Label(actionLabel, 44);
    auto* ab = actionBack->AddComponent<LabelBacking>();
    ab->label = h.actionLabel;
    ab->backing = actionPlate;

    // Bottom centre: the subtitle line, large, on a dark plate while it has text.
    // Between the stick and the weapon buttons, clear of both.
    // Its bottom stays above the letterbox bars of the cut scenes; a long line shrinks to fit.
    GameObject* subBack = Element(s, "SubtitleBacking", c, 0.5f, 1.0f, 0, -245, 720, 170);
    Image* subPlate = Picture(subBack, {0.0f, 0.0f, 0.0f, 0.65f}, {}, false);
    GameObject* sub = Element(s, "SubtitleText", subBack, 0.5f, 0.5f, 0, 0, 696, 160);
    h.subtitle = Label(sub, 42);
    h.subtitle->bestFit = true;
    h.subtitle->minFontSize = 24;
    auto* sb = subBack->AddComponent<LabelBacking>();
    sb->label = h.subtitle;
    sb->backing = subPlate;

    // The game-over panel over everything: replay, or come back once.
    h.gameOverPanel = s.CreateObject("GameOverPanel", c);
    h.gameOverPanel->AddComponent<RectTransform>()->Stretch();
    Picture(h.gameOverPanel, {0.0f, 0.0f, 0.0f, 0.55f});
    h.replayButton = IconButton(s, "ReplayButton", h.gameOverPanel, 0.5f, 0.6f, -190, 0, 220, "\u27F2", true)
                         ->GetComponent<Button>();
    GameObject* res = IconButton(s, "ResurrectButton", h.gameOverPanel, 0.5f, 0.6f, 190, 0, 220, "\u2665", true, kButton,
                                {0.85f, 0.15f, 0.12f, 1.0f});
    h.resurrectButton = res->GetComponent<Button>();
    h.resurrectImage = res->GetComponent<Image>();
    h.gameOverPanel->SetActive(false);

    h.touchControls = c->AddComponent<TouchControls>();
    h.touchControls->widgets = {stick, look, crouch};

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

}  // namespace nl
