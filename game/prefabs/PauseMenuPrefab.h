#pragma once
// The pause menu of a chapter scene: the on-screen pause button, the layer that blocks the
// movement widgets while paused, and the pause panel with its settings and notes tabs
// (graphics level, look sensitivity, the accessibility panel), the achievements button, restart, main menu and
// resume. The behaviours (PauseMenu, GraphicPref, MouseSensivity) sit on an object that is
// always active, so they start with the scene whatever the panel shows.
//
// The pause panel is authored hidden. The player behaviour also hides it 0.5 s into the
// chapter (give it `pausePanel`); that only repeats what is already so.
#include <array>

#include "game/prefabs/ComfortPanelPrefab.h"

namespace nl {

class Button;
class Camera;
class DilNumber;
class GameObject;
class GraphicPref;
class MouseSensivity;
class PauseMenu;
class Scene;
class ScreenEffect;
class Text;
struct AudioClip;

struct PauseMenuPrefab {
    GameObject* root = nullptr;  // "PauseMenu": the behaviours and the click source
    PauseMenu* pauseMenu = nullptr;
    GraphicPref* graphicPref = nullptr;
    MouseSensivity* mouseSensivity = nullptr;

    GameObject* pauseButton = nullptr;  // "PauseButton"
    GameObject* blocker = nullptr;      // "PauseHareketOnlemePanel"
    GameObject* pausePanel = nullptr;   // "PauseGamePanel", hidden
    GameObject* settingPanel = nullptr; // "SettingPanel"
    GameObject* notesPanel = nullptr;   // "NotesPanel": the journal goes inside
    Button* controlsButton = nullptr;      // "ControlsButton": opens the controls card (bound by the stage)
    Button* achievementsButton = nullptr;  // "AchievementsButton", bound by the achievements
    Text* sensivityText = nullptr;         // "SensivityText", written by the player behaviour
    ComfortPanelPrefab comfort;            // "ComfortPanel" and its "ComfortButton" in the settings tab

    // Builds onto `canvas` (an object with a Canvas). `ambientOcclusion` are the scene's
    // five ambient-occlusion effects (null entries allowed); `click` defaults to a tick
    // made in code.
    static PauseMenuPrefab Build(Scene& scene, GameObject* canvas, DilNumber* dns,
                                 const std::array<ScreenEffect*, 5>& ambientOcclusion,
                                 const AudioClip* click = nullptr);

    // Gives a camera of the scene the ambient-occlusion effect that the graphics level
    // switches (on at High only), in the next free slot of GraphicPref's FastSSAOScript.
    // Null when the camera is null or the five slots are taken.
    ScreenEffect* AddAmbientOcclusion(Camera* camera) const;
};

}  // namespace nl
