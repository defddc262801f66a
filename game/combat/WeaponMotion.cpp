#include "game/combat/WeaponMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/WeaponSystem.h"

namespace nl {

namespace {
float Ease(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}
float Toward(float v, float goal, float rate, double dt) {
    float step = float(rate * dt);
    return v < goal ? std::min(goal, v + step) : std::max(goal, v - step);
}
}  // namespace

void WeaponMotion::Advance(double dt) {
    Transform& t = gameObject->transform;
    if (!rested_) {
        restPos_ = t.localPosition;
        restRot_ = t.localRotation;
        if (opener) openerRest_ = opener->localRotation;
        rested_ = true;
    }
    time_ += dt;
    if (animator && animator->ConsumeTrigger("shot")) shot_ = 0;
    if (shot_ >= 0) shot_ += dt;
    const bool reloading = animator && animator->GetBool("reload");
    reload_ = Toward(reload_, reloading ? 1.0f : 0.0f, 3.5f, dt);
    aim_ = Toward(aim_, weapon && weapon->atesBool && !reloading ? 1.0f : 0.0f, 5.0f, dt);
    const bool walking = handsAnimator && handsAnimator->GetBool("hiz2");
    walkAmount_ = Toward(walkAmount_, walking ? 1.0f : 0.0f, 4.0f, dt);
    walk_ += dt * 1.8;

    glm::vec3 pos = restPos_;
    glm::vec3 euler(0.0f);  // pitch, yaw, roll in degrees
    // Breathing and the walking bob.
    pos.y += 0.004f * float(std::sin(time_ * 1.6)) + 0.012f * walkAmount_ * float(std::abs(std::sin(walk_ * 3.14159)));
    pos.x += 0.008f * walkAmount_ * float(std::sin(walk_ * 3.14159));
    // Raised toward the middle of the view while firing.
    pos += glm::vec3(-0.1f, 0.05f, 0.0f) * aim_;

    if (kind == Kind::Bat) {
        // Wound up back over the shoulder, swung across the view at the strike (0.75 s
        // after the press, when the bat can hurt), then brought back to rest.
        if (shot_ >= 0) {
            double s = shot_;
            float wind = 0, swing = 0;
            if (s < 0.55) wind = Ease(float(s / 0.55));
            else if (s < 0.85) wind = 1 - Ease(float((s - 0.55) / 0.3)), swing = Ease(float((s - 0.55) / 0.3));
            else if (s < 1.6) swing = 1 - Ease(float((s - 0.85) / 0.75));
            else shot_ = -1;
            euler += glm::vec3(-35.0f, 25.0f, -30.0f) * wind + glm::vec3(45.0f, -95.0f, 50.0f) * swing;
            pos += glm::vec3(0.05f, 0.08f, -0.05f) * wind + glm::vec3(-0.3f, -0.08f, 0.15f) * swing;
        }
    } else {
        // The kick: up and back at once, settling over a fifth of a second.
        if (shot_ >= 0) {
            float k = shot_ < 0.04 ? float(shot_ / 0.04) : std::max(0.0f, 1.0f - float((shot_ - 0.04) / 0.22));
            if (shot_ > 0.3) shot_ = -1;
            float strength = kind == Kind::Shotgun ? 1.6f : 1.0f;
            euler.x -= 14.0f * k * strength;
            pos.z -= 0.06f * k * strength;
            pos.y += 0.015f * k * strength;
        }
        // The reload: tipped down and in, opened.
        float r = Ease(reload_);
        // Brought in toward the middle of the view and turned so the open chamber shows.
        if (kind == Kind::Revolver) {
            euler += glm::vec3(-25.0f, 20.0f, 50.0f) * r;
            pos += glm::vec3(-0.12f, 0.02f, -0.05f) * r;
        } else {
            euler += glm::vec3(-15.0f, 25.0f, 15.0f) * r;
            pos += glm::vec3(-0.1f, 0.0f, -0.04f) * r;
        }
        if (opener) {
            glm::vec3 open = kind == Kind::Revolver ? glm::vec3(0, 0, 70) : glm::vec3(40, 0, 0);
            opener->localRotation = openerRest_ * EulerDegrees(open * r);
        }
    }
    t.localPosition = pos;
    t.localRotation = restRot_ * EulerDegrees(euler);
}

}  // namespace nl
