#pragma once
// The icon of a carried key in the HUD's item place: a brass key drawn on a dark plate, and
// its caption beside it on one line, wide enough for the longest key name of every language.
#include <string>

namespace nl {

class GameObject;
class Scene;
class Text;
struct HudPrefab;

struct CarriedKeyIcon {
    GameObject* icon = nullptr;  // hidden; the chapter shows it while the key is carried
    Text* caption = nullptr;     // a child of the icon, so it shows and hides with it

    static CarriedKeyIcon Build(Scene& scene, const HudPrefab& hud, const std::string& name, const std::string& captionName);
};

}  // namespace nl
