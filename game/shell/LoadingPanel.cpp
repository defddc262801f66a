#include "game/shell/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "game/shell/DilNumber.h"
#include "game/text/LoadingText.h"

namespace nl {

void LoadingPanel::Awake() {
    // The shell adds its stores before the panel, so the language store has read the flags
    // by now; the window draws the new scene once before anything of it starts.
    if (dns) dns->Apply(LoadingText, kLoadingText);
}

void LoadingPanel::Start() { StartRoutine(LoadingPanelIE(), "LoadingPanelIE"); }

Routine LoadingPanel::LoadingPanelIE() {
    co_await Wait(0.001);
    if (dns) dns->Apply(LoadingText, kLoadingText);
    co_await Wait(8);
    if (LoadingTextGO) LoadingTextGO->SetActive(false);
    if (ClicktoContineButton) ClicktoContineButton->SetActive(true);
}

// Reverses the swap made by LoadingPanelIE, so if the panel is shown again it has the text up and
// the button hidden.
void LoadingPanel::ClicktoContineVoid() {
    if (LoadingPanelGO) LoadingPanelGO->SetActive(false);
    if (ClicktoContineButton) ClicktoContineButton->SetActive(false);
    if (LoadingTextGO) LoadingTextGO->SetActive(true);
}

}  // namespace nl
