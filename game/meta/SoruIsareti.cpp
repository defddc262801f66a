/*
 * Shows the next objective on a panel by switching its own Update on and off, and stops game time
 * while the panel is open.
 */
#include "game/meta/SoruIsareti.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shell/DilNumber.h"

namespace nl {

void SoruIsareti::Start() { StartRoutine(SoruCevapIE(), "SoruCevapIE"); }

Routine SoruIsareti::SoruCevapIE() {
    co_await Wait(1);
    if (sis) sis->enabled = false;
}

void SoruIsareti::SoruCevapVoid() {
    if (sis) sis->enabled = true;
    StartRoutine(SoruCevapIE(), "SoruCevapIE");
}

void SoruIsareti::SoruWatchPanelVoid() {
    if (SoruPanel) SoruPanel->SetActive(true);
    time().timeScale = 0;
}

void SoruIsareti::SoruPanelOffVoid() {
    if (SoruPanel) SoruPanel->SetActive(false);
    if (sis) sis->enabled = false;
    // Sets the scale to 1 whatever it was before the panel opened.
    time().timeScale = 1;
}

void SoruIsareti::Update() {
    if (!hs || !DNS) return;
    if (const Msg* m = Objective(*hs)) DNS->Apply(SoruText, *m);
}

}  // namespace nl
