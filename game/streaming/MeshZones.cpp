/*
 * Turns a zone's tag into group switches: the trigger call-back hands the tag to Apply, which uses
 * the first matching row.
 */
#include "game/streaming/MeshZones.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"

namespace nl {

void MeshZones::OnTriggerStay(Collider& other) {
    if (other.isTrigger) Apply(other.tag());
}

bool MeshZones::Apply(const std::string& tag) const {
    for (const Row& r : rows) {
        if (r.tag != tag) continue;
        bool changed = false;
        for (GameObject* o : r.on) changed |= o && !o->activeSelf();
        for (GameObject* o : r.off) changed |= o && o->activeSelf();
        // The call-back repeats while he stays, so a row already in effect ends here, before any
        // switching or nav mesh call.
        if (!changed) return true;
        for (GameObject* o : r.on) Show(o, true);
        for (GameObject* o : r.off) Show(o, false);
        if (viewOnly)
            if (NavSystem* nav = scene().FindSystem<NavSystem>()) nav->KeepMesh();
        return true;
    }
    return false;
}

}  // namespace nl
