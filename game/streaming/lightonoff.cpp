/*
 * Switches one light from the tags of the colliders it touches. The two tags act on different
 * events: entering or leaving "lighton" does not turn the light off, and standing in "lightoff"
 * changes nothing until it is left.
 */
#include "game/streaming/lightonoff.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace nl {

void lightonoff::OnTriggerStay(Collider& other) {
    // Repeats on each physics step, so where the zones overlap, leaving "lightoff" darkens the
    // light just until the next step inside "lighton".
    if (other.tag() == "lighton") Show(lightGO, true);
}

void lightonoff::OnTriggerExit(Collider& other) {
    if (other.tag() == "lightoff") Show(lightGO, false);
}

}  // namespace nl
