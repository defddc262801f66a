#pragma once
// The finale on the roof, on the player's interaction collider: Jane asleep in the hut
// ("Door24"), Milena, the choice to shoot or not and both endings of this scene with their
// end screen. Each ending records itself in EndsPrefabs, unlocks New Game + and points the
// chapter flags back at the first chapter before the end screen's buttons lead on.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Animator;
class AudioSource;
class Basarimlar;
class Button;
class Camera;
class Collider;
class DilNumber;
class EndsPrefabs;
class GameObject;
class Image;
class MilenaScript;
class NewGamePlus;
class ScreenEffect;
class StagePref;
class Text;
class ZorlukSetting;
struct AudioClip;
struct Msg;

class Roof2 : public Behaviour {
public:
    GameObject* JaneCutSceneCamera = nullptr;
    GameObject* JaneCutSceneCamera2 = nullptr;  // after Saul faints
    Camera* PlayerCamera = nullptr;
    GameObject* Guns = nullptr;
    GameObject* RevolverGO = nullptr;   // Saul's revolver in the cut scene
    GameObject* RevolverGO2 = nullptr;  // the revolver in the bad ending
    GameObject* PLayerSpotLight = nullptr;
    GameObject* janeDeadGO = nullptr;
    GameObject* janeSleepingGO = nullptr;
    GameObject* MilenaGO = nullptr;
    GameObject* SaulBayginGO = nullptr;
    std::array<GameObject*, 2> KulubeDoors{};  // 0 the open hut door, 1 the closed one
    std::array<GameObject*, 17> UI{};          // the HUD; 12 stays in the cut scene
    GameObject* RevolverShootsUI = nullptr;
    GameObject* EkranKararmaPanel = nullptr;
    GameObject* EkranKararmaPanel2 = nullptr;
    GameObject* AmbianceSound = nullptr;
    GameObject* SadMusic0 = nullptr;
    GameObject* SadMusic1 = nullptr;
    GameObject* SadMusic2 = nullptr;
    GameObject* CryManSound = nullptr;
    GameObject* IronDoorClosedSound = nullptr;
    std::array<GameObject*, 2> CreditMainMenuButton{};
    GameObject* GoodEndKilit = nullptr;
    GameObject* BadEndKilit = nullptr;
    GameObject* Alt1EndKilit = nullptr;
    GameObject* Alt2EndKilit = nullptr;
    GameObject* GoodEndKilit2 = nullptr;
    GameObject* BadEndKilit2 = nullptr;
    GameObject* Alt1EndKilit2 = nullptr;
    GameObject* Alt2EndKilit2 = nullptr;
    GameObject* muzzle = nullptr;
    Collider* JaneCollider = nullptr;
    AudioSource* SadSound1Source = nullptr;
    AudioSource* SadSound3Source = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* GunSound = nullptr;
    const AudioClip* SesCinlamasiSound = nullptr;
    const AudioClip* SufferingManSound = nullptr;
    std::array<GameObject*, 4> MeshsGO{};
    GameObject* JaneHand = nullptr;  // "Door24"
    Animator* RevolverCutAnim = nullptr;      // "shotcut", "Roff"
    Animator* CutSceneCameraAnim = nullptr;   // "DontShoot", "JaneDead"
    Animator* EkranKararmaPanelAnim = nullptr;  // "Parvex"
    Animator* DoorSlapAnim = nullptr;         // "doorslap"
    Text* SublitleText = nullptr;
    Image* SublitlesImage = nullptr;
    glm::vec4 SublitleImageColorTRUE{0.0f, 0.0f, 0.0f, 0.6f};
    glm::vec4 SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 SublitleColorSAUL{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 SublitleColorMILENA{1.0f, 0.55f, 0.55f, 1.0f};
    std::string YoutubeUrl;
    std::string InstagramUrl;
    DilNumber* dns = nullptr;
    MilenaScript* ms = nullptr;
    EndsPrefabs* eps = nullptr;
    Basarimlar* bs = nullptr;
    NewGamePlus* ngps = nullptr;
    StagePref* sps = nullptr;
    ZorlukSetting* zss = nullptr;
    ScreenEffect* FitreGrafik1 = nullptr;
    ScreenEffect* FitreGrafik2 = nullptr;
    std::array<Button*, 10> CreditsButtons{};
    // The caption of Jane's button (ours).
    Text* ActionText = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void JaneCutSceneVoid();
    void ShootVoid();
    void DontShoot();
    void YoutubeUrlVoid();
    void InstagranUrlVoid();

    Routine JaneCutSceneIE();
    Routine ShootIE();
    Routine DontShootIE();

    bool cutSceneStarted() const { return cutScene_; }
    bool chosen() const { return chosen_; }

private:
    enum class Speaker { Keep, Saul, Milena };
    void Say(const Msg& line, Speaker who = Speaker::Keep);
    void SayText(std::string_view line, Speaker who);
    void Hide();
    void EndScreen(GameObject* good, GameObject* bad, GameObject* alt1, GameObject* alt2);
    void CreditsClickable();
    Routine MuzzleIE();
    bool cutScene_ = false;  // Jane's cut scene has begun: it plays once
    bool chosen_ = false;    // one of the two choices was taken
};

}  // namespace nl
