#pragma once
// The achievements of a chapter scene: the Basarimlar record, the pop-up that announces an
// unlock (top centre, hidden) and the list of the 29 entries with the unlocked count,
// opened from the pause menu's achievements button and closed by its own button.
namespace nl {

class Basarimlar;
class DilNumber;
class GameObject;
class Scene;
struct AudioClip;
struct PauseMenuPrefab;

struct AchievementsPrefab {
    Basarimlar* basarimlar = nullptr;  // on "Basarimlar", always active
    GameObject* notification = nullptr;  // "BasarimPanel"
    GameObject* list = nullptr;          // "BasarimListPanel", the backdrop of the list

    // Builds onto `canvas`. With a pause menu, its achievements button opens the list and
    // the list hides its panel while open. `sound` defaults to a chime made in code.
    static AchievementsPrefab Build(Scene& scene, GameObject* canvas, DilNumber* dns,
                                    const PauseMenuPrefab* pauseMenu, const AudioClip* sound = nullptr);

    // Sprite names of the pictures: the locked picture and each achievement's own.
    static constexpr const char* kLockedSprite = "lock";
};

}  // namespace nl
