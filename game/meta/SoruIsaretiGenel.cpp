/*
 * Runs the same enable, pause and resume cycle as SoruIsareti, but its Objective takes no argument
 * and works from this object's own members.
 */
#include "game/meta/SoruIsaretiGenel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shell/DilNumber.h"

namespace nl {

void SoruIsaretiGenel::Start() { StartRoutine(SoruCevapIE(), "SoruCevapIE"); }

Routine SoruIsaretiGenel::SoruCevapIE() {
    co_await Wait(1);
    if (sigs) sigs->enabled = false;
}

void SoruIsaretiGenel::SoruCevapVoid() {
    if (sigs) sigs->enabled = true;
    StartRoutine(SoruCevapIE(), "SoruCevapIE");
}

void SoruIsaretiGenel::SoruWatchPanelVoid() {
    if (SoruPanel) SoruPanel->SetActive(true);
    time().timeScale = 0;
}

void SoruIsaretiGenel::SoruPanelOffVoid() {
    if (SoruPanel) SoruPanel->SetActive(false);
    if (sigs) sigs->enabled = false;
    time().timeScale = 1;
}

void SoruIsaretiGenel::Update() {
    // No source object is required here, so only the text writer is checked before Objective runs.
    if (!DNS) return;
    if (const Msg* m = Objective()) DNS->Apply(SoruText, *m);
}

}  // namespace nl
