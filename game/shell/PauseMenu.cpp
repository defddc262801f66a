/*
 * Opens and closes the pause panel, and leaves the chapter by reloading it or loading the menu.
 * PauseMenuVoid stops time and enables the graphics store; PauseMenu0OffVoid undoes both. The two
 * exits restore time themselves, since they don't pass through PauseMenu0OffVoid.
 */
#include "game/shell/PauseMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/ChapterTable.h"
#include "game/shell/GraphicPref.h"

namespace nl {

void PauseMenu::Click() {
    if (SesKaynak) SesKaynak->PlayOneShot(ClickSound);
}

void PauseMenu::PauseMenuVoid() {
    time().timeScale = 0;
    Show(PauseGamePanel, true);
    Show(PauseHareketOnlemePanel, true);
    Show(PauseButton, false);
    if (gps) gps->enabled = true;
    Click();
}

void PauseMenu::PauseMenu0OffVoid() {
    time().timeScale = 1;
    Show(PauseGamePanel, false);
    Show(PauseHareketOnlemePanel, false);
    Show(PauseButton, true);
    if (gps) gps->enabled = false;
    Click();
}

void PauseMenu::SettingButtonVoid() {
    Show(SettingPanel, true);
    Show(NotesPanel, false);
    Click();
}

void PauseMenu::NotesButtonVoid() {
    Show(SettingPanel, false);
    Show(NotesPanel, true);
}

void PauseMenu::ResetVoid() {
    // Undoes the 0 set on pausing, so the reloaded chapter doesn't start with game time stopped.
    time().timeScale = 1;
    Click();
    // Progress comes back from stored settings, that is from the last commit.
    scenes().LoadSceneAsync(scene().buildIndex());
}

void PauseMenu::MainmenuVoid() {
    time().timeScale = 1;
    Click();
    scenes().LoadSceneAsync(ChapterTable::Menu().scene);
}

// Plays the click sound and changes nothing else.
void PauseMenu::NullVoid() { Click(); }

}  // namespace nl
