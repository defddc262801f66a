#pragma once
// Geometry and light switched by zone: while the player stands in a zone, the row of its
// tag switches its groups on and off, on every physics step (so the result holds as long
// as he is inside). Groups a row does not name are left alone. A chapter's zone behaviour
// derives from it (or uses it as it is) and fills `rows` when the scene is authored:
//
//     auto* zones = rig.actionCol->AddComponent<MeshZones>();
//     zones->rows = {{"mesh1", {level.Get("Hall")}, {}}, {"mesh2", {}, {level.Get("Hall")}}};
//
// It sits on the reach of the hands, which the zones answer to; a disabled one still
// switches (only per-frame steps stop, trigger call-backs go on).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class MeshZones : public Behaviour {
public:
    struct Row {
        std::string tag;
        std::vector<GameObject*> on;
        std::vector<GameObject*> off;
    };
    std::vector<Row> rows;
    // The groups only furnish the view and all stand in place when the scene loads: their
    // switch keeps the nav mesh baked then, instead of a rebuild (tens of milliseconds) at
    // every zone he walks through. Leave it off where a group holds ground that comes and
    // goes.
    bool viewOnly = false;

    void OnTriggerStay(Collider& other) override;

    // Applies the row of `tag`; false when no row has it.
    bool Apply(const std::string& tag) const;
};

}  // namespace nl
