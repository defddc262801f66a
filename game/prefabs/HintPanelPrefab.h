#pragma once
// The question-mark panel of a chapter: a dimmed screen with a plate that states the next
// objective in one sentence, and its close button. The HUD's hint button (and Tab, or the
// gamepad's Back) opens it and pauses the game; the close button (Tab or Escape again, or
// the gamepad's B) closes it. Home wires SoruIsareti to it, the other chapters
// SoruIsaretiGenel.
namespace nl {

class Button;
class DilNumber;
class GameObject;
class Home;
class Scene;
class SoruIsareti;
class SoruIsaretiGenel;
class Text;
class ChapterShell;
struct HudPrefab;

struct HintPanelPrefab {
    GameObject* panel = nullptr;  // "SoruPanel", hidden
    Text* text = nullptr;         // "SoruText"
    Button* closeButton = nullptr;  // "SoruPanelOffButton"

    static HintPanelPrefab Build(Scene& scene, const HudPrefab& hud, DilNumber* dns);

    // The home chapter's hint, reading `home`.
    static SoruIsareti* BuildHome(Scene& scene, const HudPrefab& hud, DilNumber* dns, Home* home);
    // The hint of the school, basement, upper-floor and roof scenes, reading the shell's stores.
    static SoruIsaretiGenel* BuildGeneral(Scene& scene, const HudPrefab& hud, const ChapterShell& shell);
};

}  // namespace nl
