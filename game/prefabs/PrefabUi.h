#pragma once
// Small authoring helpers for the UI pieces the prefabs build: panels, labels, buttons with
// a caption that follows the language, and the two short clips the menus play when a
// scene brings none of its own.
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

struct PrefabUi {
    // An element placed at anchor (ax, ay) of its parent with offset (x, y) and size (w, h).
    static GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay,
                               float x, float y, float w, float h);
    // An element that fills its parent.
    static GameObject* Fill(Scene& scene, const std::string& name, GameObject* parent);
    static Image* AddImage(GameObject* o, glm::vec4 color, const std::string& sprite = {});
    static Text* AddText(GameObject* o, const std::string& text, float fontSize);
    // Follows `msg` by the language rule every frame while shown.
    static void Translate(GameObject* o, Text* label, DilNumber* dns, const Msg& msg);
    // A button with a background and a caption (English as authored, then by language).
    static Button* AddButton(Scene& scene, const std::string& name, GameObject* parent, float ax, float ay, float x,
                             float y, float w, float h, DilNumber* dns, const Msg* caption,
                             const std::string& fixedCaption = {});

    // Clips made in code: a short tick and a two-tone chime.
    static const AudioClip* ClickClip();
    static const AudioClip* ChimeClip();
};

}  // namespace nl
