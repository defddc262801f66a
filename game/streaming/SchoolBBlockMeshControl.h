#pragma once
// Block B's geometry and light zones ("mesh1" to "mesh10", MeshZones): the dressing room's
// furniture and lamp, the toilets' fixtures and lamp, and the corridor's court door and
// bench, each on while the player is where it can be seen and off where it can't.
#include "game/streaming/MeshZones.h"

namespace nl {

class GameObject;

class SchoolBBlockMeshControl : public MeshZones {
public:
    GameObject *Mesh0 = nullptr, *Mesh1 = nullptr, *Mesh2 = nullptr, *Mesh3 = nullptr, *Mesh4 = nullptr,
               *Mesh5 = nullptr;

    // The table of the zones' tags, from the groups above.
    void AuthorRows();
};

}  // namespace nl
