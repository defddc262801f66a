/*
 * Turns a trigger contact into group switches by looking up the collider's tag in the rows.
 * Derived classes can call Apply themselves and use its result to tell geometry tags from their
 * own.
 */
#include "game/streaming/MeshZones.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace nl {

void MeshZones::OnTriggerStay(Collider& other) {
    // Solid colliders are ignored even if their tag has a row. The result is dropped, since a tag
    // without a row simply changes nothing.
    if (other.isTrigger) Apply(other.tag());
}

bool MeshZones::Apply(const std::string& tag) const {
    for (const Row& r : rows) {
        if (r.tag != tag) continue;
        for (GameObject* o : r.on) Show(o, true);
        // Runs after the on list, so a group named in both lists ends up off.
        for (GameObject* o : r.off) Show(o, false);
        // The first matching row wins; a later row with the same tag is not reached.
        return true;
    }
    return false;
}

}  // namespace nl
