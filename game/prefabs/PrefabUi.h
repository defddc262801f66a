#pragma once
// Small authoring helpers for the UI pieces the prefabs and scenes build: canvases in their
// layers, panels, labels, buttons with a caption that follows the language, and the two
// short clips the menus play when a scene brings none of its own.
#include <string>

#include <glm/glm.hpp>

namespace nl {

class Button;
class DilNumber;
class GameObject;
class Image;
class Scene;
class Text;
struct AudioClip;
struct Msg;

// Where an element sits: anchor (ax, ay) in its parent (0..1, y down), the offset (x, y) of
// its centre from the anchor, and its size, in 1920x1080 reference units.
struct UiPlace {
    float ax = 0.5f, ay = 0.5f;
    float x = 0, y = 0;
    float w = 100, h = 100;
};

struct PrefabUi {
    // Canvas layers of a chapter, bottom first (a higher layer lies over a lower one and
    // takes the touches first).
    enum Layer : int {
        kUnderHudLayer = 5,      // under the on-screen controls: footage frames, cut-scene bars
        kHudLayer = 10,          // the on-screen controls
        kStoryLayer = 40,        // story panels: the opening, cut-scene bars
        kPagesLayer = 44,        // a collected page full screen (also over the pause menu's journal)
        kHintLayer = 45,         // the question-mark panel
        kControlsLayer = 50,     // the controls card, over the menus
        kCreditsLayer = 60,      // the credits
        kExitLoadingLayer = 90,  // the loading panel of a chapter's way out
        kLoadingLayer = 100,     // the chapter's own loading screen, over everything
        kNoticeLayer = 110,      // what became of the saved progress, over the loading screen too
    };
    static constexpr glm::vec4 kInk{0.86f, 0.84f, 0.78f, 1.0f};  // the labels' colour unless told

    // A screen canvas named `name` at `layer`.
    static GameObject* MakeCanvas(Scene& scene, const std::string& name, int layer);
    // An element placed at anchor (ax, ay) of its parent with offset (x, y) and size (w, h).
    static GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay,
                               float x, float y, float w, float h);
    static GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, UiPlace at);
    // An element that fills its parent.
    static GameObject* Fill(Scene& scene, const std::string& name, GameObject* parent);
    // `takesPointers` false lets touches through to what lies beneath.
    static Image* AddImage(GameObject* o, glm::vec4 color, const std::string& sprite = {}, bool takesPointers = true);
    static Text* AddText(GameObject* o, const std::string& text, float fontSize, glm::vec4 color = kInk);
    // A label element: the text at its size and colour, centred in its place.
    static Text* Label(Scene& scene, const std::string& name, GameObject* parent, UiPlace at, const std::string& text,
                       float fontSize, glm::vec4 color = kInk);
    // Follows `msg` by the language rule every frame while shown.
    static void Translate(GameObject* o, Text* label, DilNumber* dns, const Msg& msg);
    // A button with a background and a caption (English as authored, then by language).
    static Button* AddButton(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay, float x,
                             float y, float w, float h, DilNumber* dns, const Msg* caption,
                             const std::string& fixedCaption = {});

    // A button drawn as a picture of the UI's icon set instead of a plate: its graphic takes
    // the sprite, untinted, and its caption (if any) is emptied.
    static void DrawAsPicture(Button* button, const std::string& sprite);
    // The pictures of the two web links (the game's videos, its photographs).
    static constexpr const char* kVideoLinkSprite = "link_video";
    static constexpr const char* kPhotosLinkSprite = "link_photos";

    // Clips made in code: a short tick and a two-tone chime.
    static const AudioClip* ClickClip();
    static const AudioClip* ChimeClip();
};

}  // namespace nl
