#pragma once
// The first-person body: the joystick moves it, the look area turns it and tilts the
// camera, the crouch button toggles crouching. Footstep loops and the walking animations
// follow the forward amount. Half a second after the scene starts it switches off the
// ammunition, language and health stores and hides the pause panel.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class AmmoPrefapScript;
class Animator;
class Camera;
class CharacterMover;
class DilAyar;
class GameObject;
class Image;
class MouseSensivity;
class PlayerPrefHealt;
class Text;

class CharacterControl : public Behaviour {
public:
    float walkingSpeed = 7.5f;
    float runningSpeed = 11.5f;
    float gravity = 20.0f;
    Camera* playerCamera = nullptr;
    float lookXLimit = 45.0f;
    bool Croch = false;
    float Crochheight = 1.0f;
    float Wakeheight = 2.0f;
    float crochSpeed = 3.0f;
    float wakeupSpeed = 7.5f;

    glm::vec2 RunAxis{0.0f};   // joystick, x sideways, y forward, each -1..1
    glm::vec2 LookAxis{0.0f};  // look distance in screen pixels, applied once

    CharacterMover* characterController = nullptr;
    glm::vec3 moveDirection{0.0f};
    float rotationX = 0.0f;
    bool canMove = true;

    Image* CrochImage = nullptr;
    std::string CrochSprite = "crouch";
    std::string WakeSprite = "stand";
    Animator* RiffleCrosshairAnim = nullptr;
    Animator* GunAnim = nullptr;
    GameObject* FootStepAsphalt = nullptr;
    GameObject* FootStepWater = nullptr;
    GameObject* FootStep3 = nullptr;
    bool waterbool = false;
    bool StepSound2bool = false;

    AmmoPrefapScript* ammoosf = nullptr;
    PlayerPrefHealt* pphs = nullptr;
    DilAyar* das = nullptr;
    MouseSensivity* mss = nullptr;
    GameObject* PauseMenuPanelGO = nullptr;
    Text* SensivityText = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void CrochVoid();

    // Stops the footstep loops and the walking animations, as standing still does. The body
    // gets no frames while switched off, so whoever sees it switched off calls this.
    void StandStill();

    Routine CodeFalseIE();

    // Look sensitivity in degrees per pixel (the stored setting, 0.3 without one).
    float Sensitivity() const;
    // 1, or -1 while the player has inverted the vertical look (touch drag, mouse and
    // right stick all reach the view through LookAxis, so all three turn the other way).
    float VerticalLookSign() const;

private:
    void Footsteps(float forwardAmount);

    float shownSens_ = -1.0f;  // the value the sensitivity label was last formatted from
    std::string shownText_;
};

}  // namespace nl
