/*
 * Moves a transform to a fixed position and heading in one call. Pitch and roll are overwritten
 * with 0, and a null transform is ignored.
 */
#include "game/progress/ArrivalSpot.h"

#include "engine/core/Transform.h"

namespace nl {

void ArrivalSpot::PlaceAt(Transform* player) const {
    if (!player) return;
    player->SetPosition(position);
    player->SetRotation(EulerDegrees(glm::vec3(0.0f, yaw, 0.0f)));
}

}  // namespace nl
