#pragma once
// A wall keypad as a scene piece: a plate with ten digit keys (seven-segment figures on
// their caps), a red and a green key, the display with its three entry marks and the
// flash, the marker over it, and beside it the inert keypad shown once the code is
// accepted. Every key is a trigger zone over its cap, the zones tiling the keys' layer
// edge to edge, tagged as `Tags` says; the keypad's face is one more zone ("Sun"). All of
// it belongs to the working keypad, so acceptance takes the zones away with it.
//
// The player aims at a key through the crosshair: the prefab puts an aim collider
// ("KeypadAim", tag "actioncol") on the first-person camera, and its `KeyAim` places it in
// the first key zone the line of sight meets (the face where it meets none), while the
// keypad lies within 1.5 m of the eye; the keypad's behaviour sits on it and hears that
// one zone. The crosshair gets a second look, `cross[1]`, shown while aiming at a key.
//
//     KeypadPrefab pad = KeypadPrefab::Build(scene, hud, rig, wallGroup, {0, 1.35f, 0}, 0, KeypadPrefab::kBlockA);
//     PadlockPassword* lock = pad.WirePadlockPassword(scene, hud, shell, passwordWall);
//
// Local frame: the keypad hangs on a wall at the group's origin, its face towards -z (a
// player facing +z sees it); `yaw` turns it like any level item.
#include <array>

#include <glm/glm.hpp>

namespace nl {

class Animator;
class AudioSource;
class GameObject;
class PadlockPassword;
class Scene;
class StoreSet;
struct HudPrefab;
struct PlayerRig;

struct KeypadPrefab {
    // The zone tags of the keys: digits 0 to 9, the red key, the green key, the face, and
    // the inert keypad's zone (null: it has none).
    struct Tags {
        std::array<const char*, 10> digits;
        const char* red;
        const char* green;
        const char* face;
        const char* inert;
    };
    static constexpr Tags kBlockA{{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "exit", "enter", "Sun", "Nesne1"};
    // The school entrance's back door: code keys 4, 8, 6 on "Door1", "Door2", "Door3".
    static constexpr Tags kExitor{
        {"Door14", "Door4", "Door5", "Door6", "Door1", "Door7", "Door3", "Door8", "Door2", "Door9"},
        "Respawn", "Finish", "Sun", nullptr};

    GameObject* root = nullptr;        // the group at the wall
    GameObject* keypad = nullptr;      // "Keypad": the working keypad with its zones
    GameObject* keypadNull = nullptr;  // "Keypadnull": the inert one, hidden
    GameObject* mark = nullptr;        // "PadLockMark": the marker over the keypad
    Animator* anim = nullptr;          // bools "k0".."k9", "kred", "kgreen" press the keys
    AudioSource* sound = nullptr;      // the keypad's own sounds, heard from the wall
    std::array<GameObject*, 3> marks{};  // the entry marks, hidden
    GameObject* flashGreen = nullptr;    // the display lit green (with a light), hidden
    GameObject* flashRed = nullptr;      // and red
    GameObject* aim = nullptr;           // "KeypadAim" under the player's camera
    std::array<GameObject*, 2> cross{};  // the HUD's crosshair and its aiming look (hidden)

    static KeypadPrefab Build(Scene& scene, const HudPrefab& hud, const PlayerRig& rig, GameObject* parent,
                              glm::vec3 at, float yaw, const Tags& tags);

    // Block A's keypad behaviour on the aim collider, with its seven action buttons, its
    // sounds, the stores and the HUD's subtitle; `passwordWorld` goes on acceptance.
    PadlockPassword* WirePadlockPassword(Scene& scene, const HudPrefab& hud, const StoreSet& stores,
                                         GameObject* passwordWorld) const;
};

}  // namespace nl
