#pragma once
// The loading screen of a chapter scene: a canvas on top of everything with the full-screen
// panel "LoadingPanelGO", its text "LoadingTextGO" and the continue button
// "ClicktoContineButton" (hidden until the panel's routine offers it).
namespace nl {

class DilNumber;
class GameObject;
class LoadingPanel;
class Scene;

class LoadingPanelPrefab {
public:
    static constexpr int kSortOrder = 100;
    static LoadingPanel* Build(Scene& scene, DilNumber* dns);
};

}  // namespace nl
