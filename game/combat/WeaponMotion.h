#pragma once
// The first-person weapon's motions, by its animator: a slow breathing sway at rest, a
// step bob while walking ("hiz2" on the hands' animator), raised to the sights while the
// trigger is held, and on "shot" the kick of a gun or the bat's swing (wound up, swung
// across in front, brought back). "reload" tips a gun down and opens it (the revolver's
// cylinder swings out, the shotgun breaks at its hinge) until the reload is done.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatedComponent.h"

namespace nl {

class Animator;
class Transform;
class WeaponSystem;

class WeaponMotion : public AnimatedComponent {
public:
    enum class Kind { Bat, Revolver, Shotgun };
    Kind kind = Kind::Revolver;
    Animator* animator = nullptr;      // the weapon's own: "shot", "reload"
    Animator* handsAnimator = nullptr;  // the hands': "hiz2" while walking
    WeaponSystem* weapon = nullptr;     // held trigger raises the gun
    Transform* opener = nullptr;        // cylinder arm or barrels, opened in a reload

    void Advance(double dt) override;

    // How far through its swing or kick the weapon is (seconds since "shot", -1 idle).
    double sinceShot() const { return shot_; }
    float reloadAmount() const { return reload_; }

private:
    bool rested_ = false;
    glm::vec3 restPos_{0.0f};
    glm::quat restRot_{1, 0, 0, 0};
    glm::quat openerRest_{1, 0, 0, 0};
    double time_ = 0, shot_ = -1, walk_ = 0;
    float reload_ = 0, aim_ = 0, walkAmount_ = 0;
};

}  // namespace nl
