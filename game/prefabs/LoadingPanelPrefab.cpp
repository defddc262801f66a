#include "game/prefabs/LoadingPanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/prefabs/UiKit.h"
#include "game/shell/LoadingPanel.h"
#include "game/text/LoadingText.h"

namespace nl {

LoadingPanel* LoadingPanelPrefab::Build(Scene& scene, DilNumber* dns) {
    GameObject* canvas = UiKit::MakeCanvas(scene, "LoadingCanvas", kSortOrder);
    GameObject* panel = UiKit::FullPanel(scene, canvas, "LoadingPanelGO", glm::vec4(0.01f, 0.01f, 0.012f, 1.0f));

    // Authored in English; the panel's routine sets the chosen language a moment after start.
    Text* text = UiKit::Label(scene, panel, "LoadingTextGO", std::string(kLoadingText[Lang::English]),
                              UiPlace{0.5f, 0.5f, 0, 0, 1400, 140}, 64, UiKit::kText);
    text->bold = true;

    Button* cont = UiKit::MakeButton(scene, panel, "ClicktoContineButton", UiPlace{0.5f, 1.0f, 0, -180, 420, 150},
                                     "ClicktoContineLabel", "\u25B6", 80, UiKit::kButton);
    cont->gameObject->SetActive(false);

    auto* lp = canvas->AddComponent<LoadingPanel>();
    lp->LoadingPanelGO = panel;
    lp->LoadingTextGO = text->gameObject;
    lp->ClicktoContineButton = cont->gameObject;
    lp->LoadingText = text;
    lp->dns = dns;
    cont->Bind(lp, &LoadingPanel::ClicktoContineVoid, "ClicktoContineVoid");
    return lp;
}

}  // namespace nl
