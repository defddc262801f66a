#include "game/player/CharacterControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/shell/DilAyar.h"
#include "game/shell/ComfortPref.h"
#include "game/shell/MouseSensivity.h"

namespace nl {

void CharacterControl::Start() {
    time().targetFrameRate = 60;
    characterController = gameObject->GetComponent<CharacterMover>();
    StartRoutine(CodeFalseIE(), "CodeFalseIE");
}

Routine CharacterControl::CodeFalseIE() {
    co_await Wait(0.5);
    if (ammoosf) ammoosf->enabled = false;
    if (das) das->enabled = false;
    if (pphs) pphs->enabled = false;
    if (PauseMenuPanelGO) PauseMenuPanelGO->SetActive(false);
}

float CharacterControl::VerticalLookSign() const { return ComfortValues::Read(settings()).invertLook == 1 ? -1.0f : 1.0f; }

float CharacterControl::Sensitivity() const { return mss ? mss->SensivityPref : MouseSensivity::kDefault; }

void CharacterControl::Update() {
    const float sens = Sensitivity();
    // The label is formatted again only when the value changed (or something else wrote
    // it): formatting a number every frame is most of a frame's logic once the drawing has
    // pushed the formatting code out of the caches.
    if (SensivityText && (sens != shownSens_ || SensivityText->text != shownText_)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", double(sens));
        SensivityText->text = buf;
        shownSens_ = sens;
        shownText_ = SensivityText->text;
    }

    Transform& body = gameObject->transform;
    const glm::vec3 forward = body.forward();
    const glm::vec3 right = body.right();

    const bool running = input().GetKey(Key::LeftShift) || input().GetButton(GamepadButton::LeftShoulder);
    const float speed = running ? runningSpeed : walkingSpeed;
    const float forwardAmount = canMove ? speed * RunAxis.y : 0.0f;
    const float sideAmount = canMove ? speed * RunAxis.x : 0.0f;

    const float fallSpeed = moveDirection.y;
    moveDirection = forward * forwardAmount + right * sideAmount;
    moveDirection.y = fallSpeed;

    Footsteps(forwardAmount);

    const float dt = float(time().deltaTime);
    // No reset on landing and no jump: the fall speed is kept while on ground.
    if (characterController && !characterController->isGrounded()) moveDirection.y -= gravity * dt;
    if (characterController) characterController->Move(moveDirection * dt);

    // The look input is held within reach by the engine; a product that still overflows
    // (a hand-edited sensitivity) turns nothing rather than making the angles NaN.
    const glm::vec2 turn = LookAxis * sens;
    if (canMove && std::isfinite(turn.x) && std::isfinite(turn.y)) {
        rotationX = std::clamp(rotationX - VerticalLookSign() * turn.y, -lookXLimit, lookXLimit);
        if (playerCamera)
            playerCamera->gameObject->transform.localRotation = glm::angleAxis(glm::radians(rotationX), glm::vec3(1, 0, 0));
        body.localRotation = body.localRotation * glm::angleAxis(glm::radians(turn.x), glm::vec3(0, 1, 0));
    }
    // The look distance of a frame turns the view once (MobileInput hands over each frame's).
    LookAxis = glm::vec2(0.0f);
}

void CharacterControl::Footsteps(float forwardAmount) {
    auto walking = [this](bool on) {
        if (RiffleCrosshairAnim) RiffleCrosshairAnim->SetBool("hizch", on);
        if (GunAnim) GunAnim->SetBool("hiz2", on);
    };
    // The amount is a speed, not a stick position: at 7.5 the 0.3 threshold is 4% of the stick.
    // Between 0.1 and 0.3 neither branch runs and the last state stays, which stops flicker near
    // the threshold. Any backward amount counts as walking.
    if (forwardAmount > 0.3f || forwardAmount < 0.0f) {
        walking(true);
        // The three conditions exclude each other, so one loop is chosen, with water first.
        Show(FootStepWater, waterbool);
        Show(FootStep3, !waterbool && StepSound2bool);
        Show(FootStepAsphalt, !waterbool && !StepSound2bool);
    } else if (forwardAmount <= 0.1f) {
        walking(false);
        Show(FootStepWater, false);
        Show(FootStep3, false);
        Show(FootStepAsphalt, false);
    }
}

void CharacterControl::StandStill() { Footsteps(0.0f); }

// Both speeds take the same value, so the run key makes no difference while crouched.
void CharacterControl::CrochVoid() {
    Croch = !Croch;
    if (Croch) {
        if (characterController) characterController->height = Crochheight;
        walkingSpeed = runningSpeed = crochSpeed;
        if (CrochImage) CrochImage->sprite = CrochSprite;
    } else {
        if (characterController) characterController->height = Wakeheight;
        walkingSpeed = runningSpeed = wakeupSpeed;
        if (CrochImage) CrochImage->sprite = WakeSprite;
    }
}

// Runs again while the contact lasts, so a flag cleared by leaving one zone is set again by
// another still touched.
void CharacterControl::OnTriggerStay(Collider& other) {
    if (other.CompareTag("water")) {
        waterbool = true;
        StepSound2bool = false;
    } else if (other.CompareTag("Sun")) {
        waterbool = false;
        StepSound2bool = true;
    }
}

void CharacterControl::OnTriggerExit(Collider& other) {
    if (other.CompareTag("water")) waterbool = false;
    if (other.CompareTag("Sun")) StepSound2bool = false;
}

}  // namespace nl
