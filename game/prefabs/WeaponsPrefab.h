#pragma once
// The player's weapons in a chapter: the bat, the revolver and the sawed-off shotgun as
// first-person models in the hands, with their behaviours, motions, sounds, muzzle flashes
// and impact effects, wired to the HUD's attack, reload and switch buttons, the
// ammunition read-out (clip and reserve), the crosshair and the keys (F, the mouse's left
// button while looking, the gamepad's right shoulder fire; R reloads; Q switches).
namespace nl {

class AdController;
class Basarimlar;
class BurstEffect;
class ChapterShell;
class GameObject;
class Scene;
class WeaponBaseballBate;
class WeaponSystem;
struct HudPrefab;
struct PlayerRig;

struct WeaponsPrefab {
    WeaponBaseballBate* bat = nullptr;  // on "BaseballBateFPS"
    WeaponSystem* revolver = nullptr;   // on "RevolverFPS"
    WeaponSystem* sawoff = nullptr;     // on "SawoffFPS"
    GameObject* batReach = nullptr;     // "BatReach": the bat's hit collider, tag "baseball"
    BurstEffect* batBlood = nullptr;
    GameObject* mermiReklamButton = nullptr;  // "MermiReklamButton", hidden
    GameObject* mermiReklamPanel = nullptr;   // "MermiReklamPanel", hidden
    AdController* ads = nullptr;              // on "AdController": the offer's rewarded video

    static WeaponsPrefab Build(Scene& scene, ChapterShell& shell, const HudPrefab& hud, const PlayerRig& rig,
                               Basarimlar* bs);
};

}  // namespace nl
