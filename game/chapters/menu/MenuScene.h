#pragma once
// The main menu scene "0menu": the title view with its four- and five-button layouts, the
// new-game, difficulty, settings, please-wait and loading panels, and the stores the menu
// reads and resets.
namespace nl {

class Scene;

class MenuScene {
public:
    static void Build(Scene& scene);

    // Authored web addresses of the two link buttons.
    static constexpr const char* kVideoUrl = "https://nightlatch.example/video";
    static constexpr const char* kPhotosUrl = "https://nightlatch.example/photos";
};

}  // namespace nl
