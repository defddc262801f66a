#pragma once
// The pause panel of a chapter: stops game time while open, switches the graphics store on
// so that a level chosen there is stored, and offers the settings and notes tabs, restart
// of the chapter and the way back to the main menu.
#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class GameObject;
class GraphicPref;
struct AudioClip;

class PauseMenu : public Behaviour {
public:
    GameObject* PauseGamePanel = nullptr;
    GameObject* PauseHareketOnlemePanel = nullptr;  // blocks the movement widgets while paused
    GameObject* PauseButton = nullptr;
    GameObject* SettingPanel = nullptr;
    GameObject* NotesPanel = nullptr;
    AudioSource* SesKaynak = nullptr;
    const AudioClip* ClickSound = nullptr;
    GraphicPref* gps = nullptr;

    void PauseMenuVoid();
    void PauseMenu0OffVoid();
    void SettingButtonVoid();
    void NotesButtonVoid();
    void ResetVoid();
    void MainmenuVoid();
    void NullVoid();

private:
    void Click();
};

}  // namespace nl
