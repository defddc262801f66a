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
    // A lamp fixed in the level: its light on the geometry that does not move is worked
    // out once per vertex and only scaled by the lamp's colour and intensity each frame
    // (its flicker, being switched on and off). Moving or resizing it puts it back among
    // the lights computed per pixel.
    bool baked = false;
};

}  // namespace nl
