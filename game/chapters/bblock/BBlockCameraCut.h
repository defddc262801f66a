#pragma once
// The footage's two cut scenes in Block B: in the toilets Carl is gone and the creature is
// heard while the cameraman calls for him; at the corridor's end ("Finish") the creature
// kills him, the phase becomes 2 and the father wakes in Block A. Both play only in the
// footage (phase 1), once each, the second only after the first.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class AblockPref;
class AmmoPrefapScript;
class Animator;
class AudioSource;
class Camera;
class CameraPref;
class CharacterControl;
class DilNumber;
class GameObject;
class Image;
class PlayerPrefHealt;
class Text;
struct AudioClip;
struct Msg;

class BBlockCameraCut : public Behaviour {
public:
    GameObject* CarlGO = nullptr;
    GameObject* PlayerLight = nullptr;
    GameObject* CutSceneLight = nullptr;
    CharacterControl* ccs = nullptr;
    Camera* playerCam = nullptr;
    GameObject* CutSceneCam = nullptr;
    GameObject* CutSceneDeadCam = nullptr;
    GameObject* CreatureCutDead = nullptr;
    GameObject* Cameraman = nullptr;
    GameObject* TVGlich2 = nullptr;
    Animator* CreatureCutDeadAnim = nullptr;    // bool "cac"
    Animator* CameramanDeadDeadAnim = nullptr;  // bool "cd"
    GameObject* CutSceneCollider = nullptr;
    std::vector<GameObject*> Cratures;
    GameObject* CratureSound = nullptr;
    GameObject* footStepSound = nullptr;
    GameObject* CratureMusic = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* cameramanMonsterAttackSound = nullptr;
    const AudioClip* cameramanHitSound = nullptr;
    const AudioClip* cameramanCrushSound = nullptr;
    const AudioClip* cameramanCrashCamera = nullptr;
    AudioSource* CreautureSource = nullptr;
    GameObject* meshcorridor = nullptr;
    GameObject* CameraAblockCollider = nullptr;
    Text* SublitleText = nullptr;
    Image* SublitlesImage = nullptr;
    glm::vec4 SublitleImageColorTRUE{0.0f, 0.0f, 0.0f, 0.55f};
    glm::vec4 SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 SublitleImageColorCameraman{0.72f, 0.86f, 1.0f, 1.0f};
    DilNumber* dns = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    CameraPref* cps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    AblockPref* abps = nullptr;
    // The on-screen controls a cut scene hides and gives back.
    std::vector<GameObject*> controls;

    void OnTriggerEnter(Collider& other) override;

    Routine CameraCutSceneIE();
    Routine CameramanDeadSceneIE();

    bool cutSceneStarted() const { return cutStarted_; }
    bool cutSceneDone() const { return cutDone_; }
    bool deadSceneStarted() const { return deadStarted_; }

private:
    void View(bool cutScene);
    void Backing(bool on);
    void Line(const Msg& msg);
    void Clear();
    void Volume(float v);

    bool cutStarted_ = false;
    bool cutDone_ = false;
    bool deadStarted_ = false;
};

}  // namespace nl
