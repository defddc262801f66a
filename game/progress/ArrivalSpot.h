#pragma once
// A fixed place where a positioner puts the player: the body's position (the centre of its
// capsule, so the feet stand 1 m lower) and the heading in degrees about the vertical axis
// (0 along +z, 90 along +x), pitch and roll 0.
#include <glm/glm.hpp>

namespace nl {

class Transform;

struct ArrivalSpot {
    const char* name;  // what the plan calls it ("Block A: back door from the yard")
    glm::vec3 position;
    float yaw;

    void PlaceAt(Transform* player) const;
};

}  // namespace nl
