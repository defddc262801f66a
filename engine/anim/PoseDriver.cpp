/*
 * Blends a piece between its rest pose and a motion's pose by a progress from 0 to 1. A bool
 * source moves progress toward the parameter's value; a trigger source runs a pulse of out,
 * optional hold, and back. Advance updates progress and calls Pose only if it changed, while Snap
 * jumps straight to the settled state. Each pose is computed from the captured rest, so errors do
 * not build up over frames.
 */
#include "engine/anim/PoseDriver.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace nl {

PoseDriver* PoseDriver::Bool(GameObject* piece, Animator* anim, const std::string& param, const PoseMotion& m, float seconds) {
    auto* d = piece->AddComponent<PoseDriver>();
    d->animator = anim;
    d->parameter = param;
    d->motion = m;
    d->openSeconds = d->closeSeconds = seconds;
    // The piece must stand in its rest pose at this call. Changing target afterwards needs another
    // CaptureRest, because hasRest stops Advance from taking one.
    d->CaptureRest();
    return d;
}

PoseDriver* PoseDriver::Trigger(GameObject* piece, Animator* anim, const std::string& param, const PoseMotion& m,
                                float outSeconds, float backSeconds) {
    auto* d = Bool(piece, anim, param, m, outSeconds);
    d->source = Source::Trigger;
    d->closeSeconds = backSeconds;
    d->ease = false;
    return d;
}

Transform& PoseDriver::Piece() const { return target ? *target : gameObject->transform; }

void PoseDriver::CaptureRest() {
    restPosition = Piece().localPosition;
    restRotation = Piece().localRotation;
    hasRest = true;
}

bool PoseDriver::Listening() const {
    return animator && animator->enabled && (!animator->gameObject || animator->gameObject->activeInHierarchy());
}

bool PoseDriver::moving() const {
    // A trigger still waiting to be consumed does not count as moving; the pulse starts in
    // Advance.
    if (source == Source::Trigger) return pulse_ != Pulse::Idle;
    float goal = animator && animator->GetBool(parameter) ? 1.0f : 0.0f;
    return progress_ != goal;
}

void PoseDriver::Pose() {
    if (!hasRest) CaptureRest();
    // Smoothstep slows both ends: progress 0.25 gives 0.0625 * 2.5 = 0.156, while 0.5 stays 0.5.
    float a = ease ? progress_ * progress_ * (3.0f - 2.0f * progress_) : progress_;
    motion.Apply(Piece(), restPosition, restRotation, a);
}

void PoseDriver::Snap() {
    if (!animator) return;
    if (source == Source::Bool) {
        progress_ = animator->GetBool(parameter) ? 1.0f : 0.0f;
    } else {
        // Uses up a pending trigger, which would otherwise start a pulse on the next Advance.
        animator->ConsumeTrigger(parameter);
        pulse_ = Pulse::Idle;
        progress_ = 0.0f;
    }
    Pose();
}

// Moves `p` toward `goal` at 1/seconds per second; returns true on arrival.
static bool Toward(float& p, float goal, float seconds, double dt) {
    if (seconds <= 0.0f) {
        p = goal;
        return true;
    }
    float step = float(dt / seconds);
    // The clamp lands on the goal exactly, which the equality test below relies on: 0.9 with a
    // step of 0.2 becomes 1, not 1.1.
    p = goal > p ? std::min(goal, p + step) : std::max(goal, p - step);
    return p == goal;
}

void PoseDriver::Advance(double dt) {
    if (!hasRest) CaptureRest();
    if (!Listening()) return;
    const float before = progress_;
    if (source == Source::Bool) {
        float goal = animator->GetBool(parameter) ? 1.0f : 0.0f;
        if (progress_ != goal) Toward(progress_, goal, goal > progress_ ? openSeconds : closeSeconds, dt);
    } else {
        // A new trigger starts the pulse again from where the piece is.
        if (animator->ConsumeTrigger(parameter)) {
            // Progress is kept, so a trigger arriving on the way back at 0.4 needs only 0.6 of
            // openSeconds to reach the full pose.
            pulse_ = Pulse::Out;
            held_ = 0.0f;
        }
        switch (pulse_) {
            case Pulse::Idle: break;
            case Pulse::Out:
                // One phase is handled per call, so time left over on arrival is not carried into
                // the next.
                if (Toward(progress_, 1.0f, openSeconds, dt)) pulse_ = holdSeconds > 0 ? Pulse::Hold : Pulse::Back;
                break;
            case Pulse::Hold:
                held_ += float(dt);
                if (held_ >= holdSeconds) pulse_ = Pulse::Back;
                break;
            case Pulse::Back:
                if (Toward(progress_, 0.0f, closeSeconds, dt)) pulse_ = Pulse::Idle;
                break;
        }
    }
    // The piece is only written while the driver moves it, so a piece at rest can be moved
    // by other code (and a frozen one stays where it was left).
    if (progress_ != before) Pose();
}

}  // namespace nl
