#pragma once
// The on-screen controls and read-outs of a chapter, laid out for a phone in landscape
// (1920x1080 reference units, y down): the movement stick bottom left with the crouch
// button beside it, the look area over the right of the screen, weapon buttons bottom
// right, health and the hint button top left, the pause button's place (where the pause
// menu prefab puts it) and the ammunition read-out top right, the
// action-button place right of centre with its caption, the subtitle line at the bottom
// on a dark plate, and the places where the pause button and the achievement pop-up go.
// The death view's panel, blood overlay and hit flash lie over everything.
#include <string>
#include <vector>

namespace nl {

class Animator;
class Button;
class FixedTouchField2;
class GameObject;
class HudKeys;
class Image;
class JoyStick;
class Scene;
class Text;
class TouchControls;

struct HudPrefab {
    GameObject* canvas = nullptr;  // "HudCanvas"
    JoyStick* joyStick = nullptr;  // "JoyStick" with its "Knob"
    FixedTouchField2* lookArea = nullptr;  // "LookArea"
    Button* crouchButton = nullptr;        // "CrouchButton" (bound by the player rig)
    Image* crouchImage = nullptr;
    Animator* crosshair = nullptr;  // "Crosshair", bool "hizch"

    GameObject* pausePlace = nullptr;   // "PauseButtonPlace": where the pause button goes
    GameObject* actionPlace = nullptr;  // "ActionPlace": the zones' hand buttons go inside
    Text* actionLabel = nullptr;        // "ActionLabel": the caption of the shown action
    Text* subtitle = nullptr;           // "SubtitleText" on its "SubtitleBacking"
    Text* healthText = nullptr;         // "HealthText"
    Text* iconText = nullptr;           // "IconText": caption of a carried item's icon
    GameObject* itemIconPlace = nullptr;  // "ItemIconPlace": carried-key icons go inside
    GameObject* achievementPlace = nullptr;  // "AchievementPlace": the unlock pop-up
    GameObject* hintButton = nullptr;        // "HintButton"
    Text* hintText = nullptr;                // "HintText", the objective line (hidden)

    GameObject* medkitUseButton = nullptr;  // "MedkitUseButton", hidden
    GameObject* medkitHand = nullptr;       // "MedkitHand" in the action place, hidden

    GameObject* weaponSwitchButton = nullptr;     // "WeaponSwitchButton"
    GameObject* baseballFireButton = nullptr;     // "BaseballBateFireButton"
    GameObject* revolverFireButton = nullptr;     // "RevolverFireButton", hidden
    GameObject* sawoffFireButton = nullptr;       // "SawoffFireButton", hidden
    GameObject* revolverReloadButton = nullptr;   // "RevolverReloadButton", hidden
    GameObject* sawoffReloadButton = nullptr;     // "SawoffReloadButton", hidden
    GameObject* mermiPanel = nullptr;             // "MermiPanel", hidden
    Text* ammoText = nullptr;                     // "AmmoText"

    GameObject* gameOverPanel = nullptr;  // "GameOverPanel", hidden
    Button* replayButton = nullptr;       // "ReplayButton"
    Button* resurrectButton = nullptr;    // "ResurrectButton"
    Image* resurrectImage = nullptr;
    Animator* deadBlood = nullptr;  // "DeadBloodImage", bool "dead"
    Animator* hitFlash = nullptr;   // "HitFlash", bool "phit"

    TouchControls* touchControls = nullptr;
    HudKeys* keys = nullptr;

    // Every on-screen control a cut scene hides (the chapters keep their own lists).
    std::vector<GameObject*> controls;

    static HudPrefab Build(Scene& scene);

    // A zone's action button in the action place, hidden, in the look every action button
    // has (the caller binds it to its handler).
    GameObject* MakeHandButton(Scene& scene, const std::string& name) const;

    // A round button marked with `glyph` under `parent`, shown, in the look of the HUD's
    // round buttons (a disc with a light rim): for a panel's own controls, like a close-up's
    // way out.
    GameObject* MakeRoundButton(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay, float x,
                                float y, float size, const char* glyph) const;

    // Moves every control a cut scene hides (the pause button `pauseButton`, the crosshair,
    // health, and every control but the action place) into one group "HudControls" that
    // fills the canvas, so a chapter hides them at once. Everything keeps its place in the
    // drawing order: what was drawn over the controls is laid over the group again.
    GameObject* GatherControls(Scene& scene, GameObject* pauseButton) const;

    // Pictures of the crouch button: standing, crouching.
    static constexpr const char* kStandSprite = "round";
    // Distance between two carried items' icons in the item place.
    static constexpr float kItemRowStep = 115.0f;
    static constexpr const char* kCrouchSprite = "ring";
};

}  // namespace nl
