#include "game/combat/CreatureAnimation.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace nl {

namespace {
constexpr double kTwoPi = 6.283185307179586;

float Toward(float v, float goal, float rate, double dt) {
    float step = float(rate * dt);
    return v < goal ? std::min(goal, v + step) : std::max(goal, v - step);
}
float Ease(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}
void Pose(Transform* t, float pitch, float yaw = 0, float roll = 0) {
    if (t) t->localRotation = EulerDegrees({pitch, yaw, roll});
}
// A blow in [0, 1) of its time: wound up, swiped across at the player, back.
float Blow(double u) {
    if (u < 0.45) return -float(Ease(float(u / 0.45)));        // wind up: 0 to -1
    if (u < 0.6) return -1.0f + 2.0f * Ease(float((u - 0.45) / 0.15));  // strike: -1 to 1
    if (u < 0.75) return 1.0f;                                  // held out
    return 1.0f - Ease(float((u - 0.75) / 0.25));               // back to rest
}
}  // namespace

void CreatureAnimation::Advance(double dt) {
    if (!animator) return;
    if (!rested_ && figure) figureRestY_ = figure->localPosition.y, rested_ = true;
    time_ += dt;
    const float hiz = animator->GetFloat("hiz");
    const bool attack = animator->GetBool("attack");
    const bool hit = animator->GetBool("hit");
    const bool dead = animator->GetBool("death");

    death_ = Toward(death_, dead ? 1.0f : 0.0f, ghost ? 0.8f : 1.3f, dt);
    hit_ = Toward(hit_, hit && !dead ? 1.0f : 0.0f, hit ? 9.0f : 3.0f, dt);
    attack_ = Toward(attack_, attack && !dead ? 1.0f : 0.0f, 5.0f, dt);
    stride_ = Toward(stride_, dead ? 0.0f : std::min(hiz / 1.2f, 1.4f), 3.0f, dt);
    run_ = Toward(run_, hiz > 1.3f && !dead ? 1.0f : 0.0f, 2.0f, dt);

    walkPhase_ += dt * hiz * strideRate;
    const float swing = float(std::sin(kTwoPi * walkPhase_));
    const float bob = float(std::abs(std::sin(kTwoPi * walkPhase_)));

    // The blows, left and right in turn, only while attacking.
    if (attack && !dead) attackPhase_ += dt / strikeSeconds;
    else attackPhase_ = std::ceil(attackPhase_ / 2.0) * 2.0;  // the next attack starts with the right arm
    const double cyc = std::fmod(attackPhase_, 2.0);
    const float blowR = attack_ * (cyc < 1.0 ? Blow(cyc) : 0.0f);
    const float blowL = attack_ * (cyc >= 1.0 ? Blow(cyc - 1.0) : 0.0f);
    strikeR_ = std::max(0.0f, blowR);
    strikeL_ = std::max(0.0f, blowL);
    if (clawR) clawR->enabled = !dead && strikeR_ > 0.6f;
    if (clawL) clawL->enabled = !dead && strikeL_ > 0.6f;

    // A blow takes the arm from its droop out to the side, level with the shoulder (-1),
    // and swipes it across in front of the body at the player's face (1): seen from the
    // front it sweeps across the view.
    auto armPose = [&](float blow, float walkSwing, float side) {
        glm::vec2 walk(-arm0 - walkSwing * 12.0f * stride_, 0.0f);
        glm::vec2 out(-88.0f, 75.0f * side), across(-100.0f, -30.0f * side);
        glm::vec2 a = blow < 0 ? walk + (out - walk) * -blow : walk + (across - walk) * blow;
        return a * (1 - hit_) + glm::vec2(-arm0 - 40.0f, 0.0f) * hit_;
    };
    float wobble = hit_ * float(std::sin(time_ * 17.0));
    glm::vec2 l = armPose(blowL, -swing, -1.0f), r = armPose(blowR, swing, 1.0f);
    Pose(armL, l.x, l.y, 12 * hit_ + 4 * wobble);
    Pose(armR, r.x, r.y, -12 * hit_ - 4 * wobble);
    Pose(forearmL, -20.0f * (1 - std::abs(blowL)) - 10 * hit_);
    Pose(forearmR, -20.0f * (1 - std::abs(blowR)) - 10 * hit_);

    float legAmp = ghost ? 6.0f : 30.0f + 12.0f * run_;
    Pose(legL, swing * legAmp * stride_ - 25.0f * death_);
    Pose(legR, -swing * legAmp * stride_ - 25.0f * death_);
    Pose(shinL, std::max(0.0f, -swing) * 40.0f * stride_ + 50.0f * death_);
    Pose(shinR, std::max(0.0f, swing) * 40.0f * stride_ + 50.0f * death_);

    // The torso: stooped, leaning into a run, lunging with a blow, thrown back by a hit.
    float lunge = 14.0f * std::max(strikeL_, strikeR_);
    float torsoPitch = 12.0f + 14.0f * run_ + lunge - 28.0f * hit_ + 6.0f * wobble;
    float sway = swing * (ghost ? 3.0f : 7.0f) * stride_;
    Pose(torso, torsoPitch, 0, sway);
    Pose(head, -10.0f + 8.0f * std::sin(float(time_) * 0.9f) - 25.0f * hit_ + 10 * (strikeL_ + strikeR_), sway * 2, -sway);
    Pose(jaw, 12.0f + 22.0f * attack_ + 20.0f * hit_ + 20.0f * death_);

    if (figure) {
        if (ghost) {
            // Floats and sways; dead, it rises as it fades.
            figure->localPosition.y = figureRestY_ + 0.15f + 0.08f * float(std::sin(time_ * 2.1)) + 1.2f * death_;
            figure->localRotation = EulerDegrees({-6.0f * hit_, 0.0f, 3.0f * float(std::sin(time_ * 1.3))});
        } else {
            // Bobs with each step; dead, it topples over backwards onto the floor.
            figure->localPosition.y = figureRestY_ + 0.04f * bob * stride_;
            float fall = Ease(death_);
            figure->localRotation = EulerDegrees({-86.0f * fall - 6.0f * hit_, 0.0f, 8.0f * fall});
        }
    }
    if (ghost) {
        // Comes and goes while it lives; gone when dead.
        float flicker = 0.75f + 0.25f * float(std::sin(time_ * 1.7) * std::sin(time_ * 0.63 + 1.0));
        float a = flicker * (1.0f - death_) * (1.0f - 0.3f * hit_) + 0.4f * hit_ * (1.0f - death_);
        for (size_t i = 0; i < fadeMaterials.size(); ++i)
            if (fadeMaterials[i]) fadeMaterials[i]->color.a = fadeAlpha[i] * std::clamp(a, 0.0f, 1.0f);
    }
}

}  // namespace nl
