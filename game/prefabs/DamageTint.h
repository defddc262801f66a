#pragma once
// The red tint over the view while a blow lands (the hit flash, driven by its animator's
// "phit"). As usual it shows at once at full strength and goes at once; for a player who
// reduced flashing it is fainter and fades in and out slowly instead.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class Image;

class DamageTint : public Behaviour {
public:
    Image* image = nullptr;
    glm::vec3 rgb{0.7f, 0.0f, 0.0f};
    float alpha = 0.35f;
    bool on = false;

    static constexpr float kCalmAlpha = 0.15f;
    static constexpr float kCalmRate = 0.5f;  // opacity a second, in and out

    void Set(bool hit);
    void LateUpdate() override;

private:
    bool calm() const;
};

}  // namespace nl
