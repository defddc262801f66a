#pragma once
// The player of a chapter: the body ("Player", a capsule mover) with the first-person
// camera and its flashlight, the interaction collider ("ActionCol", tag "actioncol") a
// little ahead of the body, the death camera, the footstep loops and the player's
// behaviours, wired to the chapter's stores and to the HUD.
//
// The body's own capsule is the player's trigger zone for ground surfaces and creature
// hits; the interaction collider is the one that world zones (doors, pickups, the save
// point) and the chapter behaviours sitting on it answer to.
#include <glm/glm.hpp>

namespace nl {

class AmmoPrefapScript;
class Animator;
class AudioSource;
class Camera;
class ChapterShell;
class CharacterControl;
class CharacterMover;
class GameObject;
class GunsPrefaps;
class Light;
class Medkit;
class MobileInput;
class PlayerHealth;
class PlayerPrefHealt;
class Scene;
struct HudPrefab;
struct PauseMenuPrefab;

struct PlayerRig {
    GameObject* player = nullptr;     // "Player"
    GameObject* actionCol = nullptr;  // "ActionCol"
    GameObject* cameraObject = nullptr;  // "PlayerCamera" (PlayerHealth's mainCam)
    GameObject* deadCam = nullptr;       // "DeadCamera", hidden
    GameObject* guns = nullptr;          // "Guns": the first-person weapon models go inside
    Camera* camera = nullptr;
    Light* flashlight = nullptr;  // "Flashlight", a spot light along the view
    CharacterMover* mover = nullptr;
    AudioSource* sound = nullptr;  // the player's own sounds (hits, medkits)
    Animator* gunAnim = nullptr;   // on "Guns", bool "hiz2"

    CharacterControl* cc = nullptr;
    MobileInput* mobileInput = nullptr;
    PlayerHealth* health = nullptr;
    Medkit* ms = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    GunsPrefaps* gps = nullptr;
    AmmoPrefapScript* apps = nullptr;
    GameObject* pauseButton = nullptr;  // the pause menu's "PauseButton", when built with one

    GameObject* footStepAsphalt = nullptr;
    GameObject* footStepWater = nullptr;
    GameObject* footStep3 = nullptr;

    // Standing height and the eye above the body's centre.
    static constexpr float kHeight = 2.0f;
    static constexpr float kCrouchHeight = 1.1f;
    static constexpr float kEye = 0.7f;

    // Completes the shell's player at `feet` facing `yaw` degrees (0 along +z, 90 along
    // +x). With a pause menu, the player also hides its panel at start, shows the look
    // sensitivity on it and reads the sensitivity from it, Escape pauses, and its cameras
    // get the ambient occlusion that the graphics level switches.
    static PlayerRig Build(Scene& scene, ChapterShell& shell, const HudPrefab& hud, glm::vec3 feet, float yaw,
                           const PauseMenuPrefab* pause = nullptr);
};

}  // namespace nl
