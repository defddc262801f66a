#pragma once
// Swings a piece to and fro at a pace set by a float parameter: a creature's legs and
// arms at its walking speed ("hiz"), a head bobbing. At the parameter's `fullAt` value
// and above, the swing reaches the motion's full pose on one side and its mirror on the
// other; slower, it swings less and faster it swings more often; at 0 the piece settles
// back to rest. A disabled animator, or one on an inactive object, holds the piece.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/PoseMotion.h"

namespace nl {

class Animator;
class Transform;

class CycleDriver : public AnimatedComponent {
public:
    Animator* animator = nullptr;
    std::string parameter;
    Transform* target = nullptr;  // null: this object
    PoseMotion motion;            // the pose at the top of the swing
    float cyclesPerUnit = 1.0f;   // swings per second for each unit of the parameter
    float fullAt = 1.0f;          // the parameter value of a full-size swing
    float phaseOffset = 0.0f;     // in cycles: 0.5 swings opposite (the other leg)

    void CaptureRest();
    // Where the swing is: -1 mirror pose, 0 rest, 1 full pose.
    float amount() const { return amount_; }

    void Advance(double dt) override;

    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasRest = false;

private:
    Transform& Piece() const;
    double phase_ = 0;
    float size_ = 0;  // the swing's size, gliding toward what the parameter asks
    float amount_ = 0;
};

}  // namespace nl
