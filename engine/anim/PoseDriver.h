#pragma once
// Moves an authored piece by an animator parameter, as the scene sets it up:
//  - a bool holds the full pose while true and goes back to rest when it clears (a door
//    opens on "Do1" and closes when it clears, a drawer slides out on "dro", a locker
//    door swings on "lcd", a keypad key stays pressed on "k3");
//  - a trigger plays the pose once there and back, and is used up by it (a gun's
//    recoil on "shot").
// The rest pose is the piece's local pose when the driver first runs (or CaptureRest).
// A disabled animator, or one on an inactive object, holds the piece where it is.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/PoseMotion.h"

namespace nl {

class Animator;
class Transform;

class PoseDriver : public AnimatedComponent {
public:
    enum class Source { Bool, Trigger };

    Animator* animator = nullptr;
    std::string parameter;
    Source source = Source::Bool;
    Transform* target = nullptr;  // the moved piece; null: this object
    PoseMotion motion;
    float openSeconds = 1.0f;   // from rest to the full pose
    float closeSeconds = 1.0f;  // and back
    float holdSeconds = 0.0f;   // a trigger's pose is held this long before going back
    bool ease = true;           // start and stop gently rather than at full speed

    // Authoring shorthands: the driver on `piece`, listening to `param` of `anim`.
    static PoseDriver* Bool(GameObject* piece, Animator* anim, const std::string& param, const PoseMotion& m, float seconds);
    static PoseDriver* Trigger(GameObject* piece, Animator* anim, const std::string& param, const PoseMotion& m,
                               float outSeconds, float backSeconds);

    void CaptureRest();
    // Jumps to where the parameter says, with no motion (a scene restoring what was open).
    void Snap();
    // How far into the full pose the piece is (0 rest, 1 full), before easing.
    float progress() const { return progress_; }
    bool moving() const;

    void Advance(double dt) override;

    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasRest = false;

private:
    Transform& Piece() const;
    bool Listening() const;
    void Pose();

    enum class Pulse { Idle, Out, Hold, Back };
    Pulse pulse_ = Pulse::Idle;
    float progress_ = 0.0f;
    float held_ = 0.0f;
};

}  // namespace nl
