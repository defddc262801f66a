#pragma once
// The loading screen of a chapter scene: a canvas on top of everything with the full-screen
// panel "LoadingPanelGO", its text "LoadingTextGO" and the continue button
// "ClicktoContineButton" (hidden until the panel's routine offers it); and the loading
// panel a chapter shows on its way out to the next scene.
namespace nl {

class DilNumber;
class GameObject;
class LoadingPanel;
class Scene;

class LoadingPanelPrefab {
public:
    static constexpr int kSortOrder = 100;  // PrefabUi::kLoadingLayer
    static LoadingPanel* Build(Scene& scene, DilNumber* dns);

    // The way-out panel "LOadingPanelGO" with its "LoadingText" in the language, hidden, on
    // a canvas "ExitLoadingCanvas" above everything but the chapter's own loading screen.
    static GameObject* BuildExit(Scene& scene, DilNumber* dns);
};

}  // namespace nl
