#pragma once
// The accessibility panel, opened from the settings of the main menu and of the pause menu:
// a full screen of rows, one an option (subtitle size and backing, inverted look, touch
// controls' size, opacity and hand, reduced flashing, fast cut scenes seen before, the
// objective line), each a row of choices (the chosen one marked), an off/on pair, or a
// minus/plus pair around the value. Its store writes a choice at once.
//
// Object names, for plays and tests: "ComfortButton" opens it, "ComfortOffButton" closes
// it; a row's buttons are its prefix ("SubtitleSize", "SubtitlePlate", "InvertLook",
// "TouchSize", "TouchOpacity", "LeftHanded", "ReduceFlashing", "FastCutScenes",
// "ObjectiveLine") and "Small"/"Medium"/"Large", "Off"/"On" or "Minus"/"Plus" with
// "Button" ("SubtitleSizeLargeButton"); a stepper's value shows on "<prefix>Value".
#include "game/prefabs/PrefabUi.h"

namespace nl {

class AudioSource;
class Button;
class ComfortPref;
class DilNumber;
class GameObject;
class Scene;
struct AudioClip;

struct ComfortPanelPrefab {
    GameObject* panel = nullptr;  // "ComfortPanel", hidden
    ComfortPref* store = nullptr;
    Button* openButton = nullptr;  // "ComfortButton"

    // The panel fills `canvas` (built last there, so it lies over the settings); the
    // button that opens it goes into `openParent` at `openAt`. The panel closes itself
    // when `owner` (the settings panel it belongs to) is hidden.
    static ComfortPanelPrefab Build(Scene& scene, GameObject* canvas, GameObject* openParent, UiPlace openAt,
                                    GameObject* owner, DilNumber* dns, AudioSource* source, const AudioClip* click);
};

}  // namespace nl
