/*
 * Turns an animator parameter into a direction along a keyframe path and samples the path at the
 * running time. Advance first reads the parameter, then moves time_ by direction_ * dt, stops at
 * the ends and poses the piece.
 */
#include "engine/anim/PathDriver.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace nl {

Transform& PathDriver::Piece() const { return target ? *target : gameObject->transform; }

void PathDriver::Play() {
    time_ = 0;
    direction_ = 1;
    Pose();
}

void PathDriver::Pose() {
    if (path.empty()) return;
    TransformKey k = path.Sample(time_);
    Piece().localPosition = k.position;
    Piece().localRotation = k.rotation;
}

void PathDriver::Advance(double dt) {
    if (!animator || !animator->enabled || (animator->gameObject && !animator->gameObject->activeInHierarchy())) return;
    if (source == Source::Trigger) {
        if (animator->ConsumeTrigger(parameter)) Play();
    } else {
        bool set = animator->GetBool(parameter);
        // Only a change of the bool acts. If it clears at 1.5 s with rewindOnClear and is set
        // again when the rewind has reached 1.0 s, the path runs on from 1.0 s.
        if (set && !wasSet_) {
            // From the start, or onward from where a rewind had got to.
            if (direction_ == -1) direction_ = 1;
            else Play();
        } else if (!set && wasSet_ && rewindOnClear) {
            direction_ = -1;
        }
        wasSet_ = set;
    }
    if (direction_ == 0 || path.empty()) return;
    time_ += direction_ * dt;
    // With a duration of 2, going from 1.9 by 0.25 gives 2.15, which is cut to 2 so the last key
    // is posed exactly.
    if (!path.loop && time_ >= path.duration()) {
        time_ = path.duration();
        direction_ = 0;
    } else if (time_ <= 0) {
        time_ = 0;
        direction_ = 0;
    }
    Pose();
}

}  // namespace nl
