#pragma once
// The school entrance in the footage (phase 1), on the player object: the cameraman's
// view with its recording overlays, Carl's opening for his video channel, and the front
// door that leads the two of them into Block A. In the other phases it only switches off
// its camera store.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class CameraPref;
class CharacterControl;
class Collider;
class DilNumber;
class Exitor;
class Image;
class SaveGame;
class ScreenEffect;
class Text;

class ExitorCamera : public Behaviour {
public:
    Exitor* es = nullptr;
    CharacterControl* ccs = nullptr;
    CameraPref* cps = nullptr;
    GameObject* Guns = nullptr;
    GameObject* Healt = nullptr;
    std::array<GameObject*, 2> Cross{};
    std::array<GameObject*, 3> FireButton{};
    std::array<GameObject*, 3> ReloadButton{};
    GameObject* Carl = nullptr;
    std::array<GameObject*, 2> Keypad{};
    GameObject* BackDoorCollider = nullptr;
    GameObject* BasementCollider = nullptr;
    std::array<GameObject*, 3> Marks{};
    GameObject* PasswordImage = nullptr;
    std::vector<GameObject*> UiGO;  // nine: hidden during Carl's opening, the first three back after
    GameObject* LoadingPanel = nullptr;
    GameObject* FrontDoorCameraHand = nullptr;  // "Door16"
    GameObject* FrontDoorCameraCollier = nullptr;
    GameObject* FrontDoorNormalCollier = nullptr;
    Animator* CarlAnim = nullptr;  // bool "talk"
    Behaviour* CarlWalk = nullptr;  // Carl's walk to the front door, on when his opening ends
    DilNumber* dns = nullptr;
    std::vector<ScreenEffect*> efectScript;  // the footage's colour grading (and its grain)
    GameObject* TvGlichGO = nullptr;
    GameObject* CameraImage = nullptr;
    GameObject* SaveGameGO = nullptr;
    Text* Sublitles = nullptr;
    Image* SublitlesImage = nullptr;
    glm::vec4 SublitleImageColorTRUE{0.0f, 0.0f, 0.0f, 0.55f};
    glm::vec4 SublitleImageColorFalse{0.0f};
    glm::vec4 SublitleColorCARL{1.0f};
    SaveGame* sgs = nullptr;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void FrontDoorVoid();
    void ClicktoVoid();
    void cameramanLoadingVoid();

    Routine ExitorStartsIE();
    Routine CameraIE();
    Routine CameraFrontDoorIE();

    bool footage() const;

    static constexpr float kFilmingSpeed = 3.0f;  // walking and running behind Carl

private:
    void Backing(bool on);

    bool setUp_ = false;      // the footage's set-up has run
    bool opening_ = false;    // Carl's opening has started
    bool leaving_ = false;    // the front door is being used
};

}  // namespace nl
