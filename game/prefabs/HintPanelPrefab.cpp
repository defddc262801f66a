/*
 * Builds a chapter's hint panel on a canvas of its own and connects it to a HUD that was built
 * before. Build lays out the panel and adds its close button to the HUD's key bindings. BuildHome
 * and BuildGeneral call it first, then put the hint component on the canvas, give it the panel,
 * the text and its data sources, and bind the hint and close buttons to it.
 */
#include "game/prefabs/HintPanelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/ChapterShell.h"
#include "game/meta/ObjectiveLine.h"
#include "game/meta/SoruIsareti.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "game/prefabs/HudKeys.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/text/HintText.h"
#include "game/text/PauseText.h"

namespace nl {

namespace {

// The hint button asks for the sentence and opens the panel.
template <class S>
void BindHintButton(const HudPrefab& hud, S* hint) {
    if (!hud.hintButton) return;
    if (auto* b = hud.hintButton->GetComponent<Button>()) {
        // The lambda holds a bare pointer, so the hint component has to live as long as the button
        // can be clicked.
        b->onClick = [hint] {
            hint->SoruCevapVoid();
            hint->SoruWatchPanelVoid();
        };
        b->handlerName = "SoruWatchPanelVoid";
    }
}

// A store the scene does not keep, read for the hint only: loaded at the scene's start
// and never written (it stays disabled).
template <class S>
S* ReadOnly(S* own, GameObject* holder) {
    // A store the scene already has is returned untouched; only a missing one is added to the
    // holder and disabled.
    if (own) return own;
    S* copy = holder->AddComponent<S>();
    copy->enabled = false;
    return copy;
}

// The objective reminder on the HUD's line under the health, from the same rules as the panel.
void AddObjectiveLine(const HudPrefab& hud, DilNumber* dns, std::function<const Msg*()> objective) {
    if (!hud.canvas || !hud.hintText) return;
    // The component sits on the canvas rather than on the label, whose object HudPrefab leaves
    // inactive.
    auto* line = hud.canvas->AddComponent<ObjectiveLine>();
    line->objective = std::move(objective);
    line->line = hud.hintText;
    line->hintButton = hud.hintButton;
    line->dns = dns;
}

}  // namespace

HintPanelPrefab HintPanelPrefab::Build(Scene& scene, const HudPrefab& hud, DilNumber* dns) {
    HintPanelPrefab h;
    GameObject* canvas = PrefabUi::MakeCanvas(scene, "HintCanvas", PrefabUi::kHintLayer);

    // Full screen, so nothing under it takes a touch while the game stands still.
    h.panel = PrefabUi::Fill(scene, "SoruPanel", canvas);
    PrefabUi::AddImage(h.panel, glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
    GameObject* plate = PrefabUi::Element(scene, "SoruPlate", h.panel, 0.5f, 0.5f, 0, -20, 1280, 600);
    PrefabUi::AddImage(plate, glm::vec4(0.06f, 0.06f, 0.07f, 0.97f), "rounded")->raycastTarget = false;
    GameObject* mark = PrefabUi::Element(scene, "SoruMark", plate, 0.5f, 0.0f, 0, 80, 110, 110);
    PrefabUi::AddImage(mark, glm::vec4(0.62f, 0.12f, 0.1f, 1.0f), "round")->raycastTarget = false;
    GameObject* q = PrefabUi::Fill(scene, "Glyph", mark);
    Text* qt = PrefabUi::AddText(q, "?", 70);
    qt->bold = true;
    qt->color = glm::vec4(0.95f, 0.93f, 0.88f, 1.0f);
    // Measured down the 600-high plate, the mark ends at 80 + 55 = 135, this text spans 145 to
    // 445, and the close button starts at 600 - 80 - 50 = 470, so the three do not overlap.
    GameObject* text = PrefabUi::Element(scene, "SoruText", plate, 0.5f, 0.5f, 0, -5, 1160, 300);
    h.text = PrefabUi::AddText(text, std::string(HintText::kFindJane[Lang::English]), 46);
    h.text->color = glm::vec4(0.95f, 0.93f, 0.88f, 1.0f);
    h.text->bestFit = true;
    h.text->minFontSize = 26;
    h.closeButton = PrefabUi::AddButton(scene, "SoruPanelOffButton", plate, 0.5f, 1.0f, 0, -80, 360, 100, dns,
                                        &kPauseClose);
    h.panel->SetActive(false);

    // The panel covers the hint and pause buttons: their keys close it instead.
    if (hud.keys)
        for (HudKeys::Binding& b : hud.keys->bindings)
            if (b.key == Key::Tab || b.key == Key::Escape) b.targets.push_back(h.closeButton->gameObject);
    // Gamepad B gets an entry without a key, next to the one that crouches. Adding an entry can
    // move the whole vector, and HudKeys' badges point into it, so this must run before they are
    // made.
    if (hud.keys) hud.keys->bindings.push_back({Key::Count, GamepadButton::B, {h.closeButton->gameObject}});
    return h;
}

SoruIsareti* HintPanelPrefab::BuildHome(Scene& scene, const HudPrefab& hud, DilNumber* dns, Home* home) {
    HintPanelPrefab h = Build(scene, hud, dns);
    // The component goes on the panel's parent, the canvas, because the panel itself is inactive
    // until the hint is opened.
    auto* s = h.panel->parent()->AddComponent<SoruIsareti>();
    s->hs = home;
    s->SoruPanel = h.panel;
    s->SoruText = h.text;
    s->DNS = dns;
    s->sis = s;
    h.closeButton->Bind(s, &SoruIsareti::SoruPanelOffVoid, "SoruPanelOffVoid");
    BindHintButton(hud, s);
    // Without a home the line gets a null objective instead of reading through a null pointer.
    AddObjectiveLine(hud, dns, [home]() -> const Msg* { return home ? SoruIsareti::Objective(*home) : nullptr; });
    return s;
}

SoruIsaretiGenel* HintPanelPrefab::BuildGeneral(Scene& scene, const HudPrefab& hud, const ChapterShell& shell) {
    HintPanelPrefab h = Build(scene, hud, shell.dns);
    GameObject* holder = h.panel->parent();
    auto* s = holder->AddComponent<SoruIsaretiGenel>();
    s->sps = shell.sps;
    // Each of these lists gets exactly one store, the shell's own or a disabled copy on the
    // canvas; `sps` above has no such fallback and is passed as it is.
    s->efdp = {ReadOnly(shell.efdps, holder)};
    s->aps = {ReadOnly(shell.abps, holder)};
    s->cps = {ReadOnly(shell.cps, holder)};
    s->bps = {ReadOnly(shell.bbps, holder)};
    s->bp2s = {ReadOnly(shell.bp2s, holder)};
    s->SoruPanel = h.panel;
    s->SoruText = h.text;
    s->DNS = shell.dns;
    s->sigs = s;
    h.closeButton->Bind(s, &SoruIsaretiGenel::SoruPanelOffVoid, "SoruPanelOffVoid");
    BindHintButton(hud, s);
    AddObjectiveLine(hud, shell.dns, [s] { return s->Objective(); });
    return s;
}

}  // namespace nl
