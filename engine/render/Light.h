#pragma once
// A light that shines while its object is active and the light enabled. Spot lights
// shine along the object's forward (+z) axis: the player's flashlight is one.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace nl {

enum class LightType { Point, Spot, Directional };

class Light : public Component {
public:
    bool enabled = true;
    LightType type = LightType::Point;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;      // metres; point and spot lights fade out to nothing there
    float spotAngle = 45.0f;  // full cone angle in degrees
    float innerSpotFraction = 0.45f;  // share of the cone at full strength
};

}  // namespace nl
