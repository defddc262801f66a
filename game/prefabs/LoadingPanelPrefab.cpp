/*
 * Builds two near-black full-screen text panels, each on its own canvas with its own sort layer:
 * one for entering a chapter, one for leaving it. The first starts visible and hands its panel,
 * text and continue button to a LoadingPanel behaviour, which then runs it. The second gets no
 * behaviour of that kind: the caller receives the hidden panel, and PrefabUi::Translate ties its
 * text to the language.
 */
#include "game/prefabs/LoadingPanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/LoadingPanel.h"
#include "game/text/LoadingText.h"

namespace nl {

LoadingPanel* LoadingPanelPrefab::Build(Scene& scene, DilNumber* dns) {
    // The header spells the layer as a plain number and so needs no include of PrefabUi; this
    // check stops the build when the two values drift apart.
    static_assert(kSortOrder == PrefabUi::kLoadingLayer);
    GameObject* canvas = PrefabUi::MakeCanvas(scene, "LoadingCanvas", kSortOrder);

    // Opaque and in front of everything, so it also swallows the touches meant for the HUD.
    GameObject* panel = PrefabUi::Fill(scene, "LoadingPanelGO", canvas);
    PrefabUi::AddImage(panel, glm::vec4(0.01f, 0.01f, 0.012f, 1.0f));

    // Authored in English; the panel sets the chosen language as the scene loads, before its first frame.
    GameObject* textGO = PrefabUi::Element(scene, "LoadingTextGO", panel, 0.5f, 0.5f, 0, 0, 1400, 140);
    Text* text = PrefabUi::AddText(textGO, std::string(kLoadingText[Lang::English]), 64);
    text->bold = true;

    Button* cont = PrefabUi::AddButton(scene, "ClicktoContineButton", panel, 0.5f, 1.0f, 0, -180, 420, 150, dns,
                                       nullptr, "\u25B6");  // ▶
    cont->gameObject->Find("Caption")->GetComponent<Text>()->fontSize = 80;
    cont->gameObject->SetActive(false);

    // On the canvas rather than on the panel, so the behaviour's own object stays active when the
    // panel is hidden.
    auto* lp = canvas->AddComponent<LoadingPanel>();
    lp->LoadingPanelGO = panel;
    lp->LoadingTextGO = textGO;
    lp->ClicktoContineButton = cont->gameObject;
    lp->LoadingText = text;
    lp->dns = dns;
    cont->Bind(lp, &LoadingPanel::ClicktoContineVoid, "ClicktoContineVoid");
    return lp;
}

GameObject* LoadingPanelPrefab::BuildExit(Scene& scene, DilNumber* dns) {
    GameObject* canvas = PrefabUi::MakeCanvas(scene, "ExitLoadingCanvas", PrefabUi::kExitLoadingLayer);
    GameObject* panel = PrefabUi::Fill(scene, "LOadingPanelGO", canvas);
    PrefabUi::AddImage(panel, glm::vec4(0.01f, 0.01f, 0.012f, 1.0f));
    Text* text = PrefabUi::Label(scene, "LoadingText", panel, {0.5f, 0.5f, 0, 0, 1400, 140},
                                 std::string(kLoadingText[Lang::English]), 64, {0.95f, 0.93f, 0.88f, 1.0f});
    text->bold = true;
    PrefabUi::Translate(text->gameObject, text, dns, kLoadingText);
    panel->SetActive(false);
    return panel;
}

}  // namespace nl
