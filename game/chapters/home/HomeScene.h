#pragma once
// The scene "1Home": the chapter shell, the house (game/chapters/home/level.txt), the
// player with the Home behaviour, the HUD with the eight action buttons, the pause menu
// and achievements, the opening, call and credits panels, the sounds and the cameras.
namespace nl {

class Scene;

class HomeScene {
public:
    static void Build(Scene& scene);

    // Authored web addresses of the credits panel's two link buttons (the menu's own).
    static const char* YoutubeLink();
    static const char* InstagramLink();
};

}  // namespace nl
