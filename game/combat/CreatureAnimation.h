#pragma once
// Moves a creature's figure by its animator: the legs and arms swing with "hiz" (a
// lumbering walk, a stooped run when fast), "attack" swings the arms up and down at the
// player one after the other, "hit" throws the body back and lets it wobble while it
// staggers, "death" topples it backwards (a ghost instead rises and fades away). A ghost
// floats and its surface comes and goes while it lives.
#include <memory>
#include <vector>

#include "engine/anim/AnimatedComponent.h"

namespace nl {

class Animator;
class Collider;
class Material;
class Transform;

class CreatureAnimation : public AnimatedComponent {
public:
    Animator* animator = nullptr;
    Transform* figure = nullptr;  // pivot at the feet: falls at death
    Transform* torso = nullptr;
    Transform* head = nullptr;
    Transform* jaw = nullptr;
    Transform* armL = nullptr;
    Transform* armR = nullptr;
    Transform* forearmL = nullptr;
    Transform* forearmR = nullptr;
    Transform* legL = nullptr;
    Transform* legR = nullptr;
    Transform* shinL = nullptr;
    Transform* shinR = nullptr;
    // The claws' attack zones: live only while their arm's blow is out at the player, so
    // that a walking or winding-up arm does no harm; never again once dead.
    Collider* clawL = nullptr;
    Collider* clawR = nullptr;
    bool ghost = false;
    std::vector<std::shared_ptr<Material>> fadeMaterials;  // a ghost's, with their alpha
    std::vector<float> fadeAlpha;

    float strideRate = 1.1f;     // steps a second per metre a second
    float strikeSeconds = 0.9f;  // one arm's blow
    float arm0 = 35.0f;          // the arms' forward droop at rest, degrees

    void Advance(double dt) override;

    // Where the blow stands: 0 at rest, near 1 when the arm is out at the player.
    float strikeL() const { return strikeL_; }
    float strikeR() const { return strikeR_; }
    float deathAmount() const { return death_; }
    float hitAmount() const { return hit_; }

private:
    double walkPhase_ = 0, attackPhase_ = 0, time_ = 0;
    float stride_ = 0, hit_ = 0, death_ = 0, attack_ = 0, run_ = 0;
    float strikeL_ = 0, strikeR_ = 0;
    bool rested_ = false;
    float figureRestY_ = 0;
};

}  // namespace nl
