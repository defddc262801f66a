#include "engine/anim/CycleDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace nl {

Transform& CycleDriver::Piece() const { return target ? *target : gameObject->transform; }

void CycleDriver::CaptureRest() {
    restPosition = Piece().localPosition;
    restRotation = Piece().localRotation;
    hasRest = true;
}

void CycleDriver::Advance(double dt) {
    if (!hasRest) CaptureRest();
    if (!animator || !animator->enabled || (animator->gameObject && !animator->gameObject->activeInHierarchy())) return;
    const float v = std::max(0.0f, animator->GetFloat(parameter));
    phase_ = std::fmod(phase_ + dt * v * cyclesPerUnit, 1.0);
    // The size glides (a quarter of a second from still to full) so starting and stopping
    // do not jerk the piece.
    const float goal = fullAt > 0 ? std::min(1.0f, v / fullAt) : 1.0f;
    const float step = float(dt) * 4.0f;
    size_ = goal > size_ ? std::min(goal, size_ + step) : std::max(goal, size_ - step);
    const float a = size_ * float(std::sin(2.0 * 3.14159265358979323846 * (phase_ + phaseOffset)));
    if (a == amount_) return;
    amount_ = a;
    motion.Apply(Piece(), restPosition, restRotation, a);
}

}  // namespace nl
