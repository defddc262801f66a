#pragma once
// The basement's geometry and light groups, switched by the zones "mesh1" to "mesh16" as
// the player walks (MeshZones). Resuming at the basement's save point, a second after the
// start the groups around the save point are on and the far ones off, whatever the
// authored state.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/streaming/MeshZones.h"

namespace nl {

class GameObject;
class SaveGame;

class Basement1MeshControl : public MeshZones {
public:
    GameObject *Mesh0 = nullptr, *Mesh1 = nullptr, *Mesh2 = nullptr, *Mesh3 = nullptr, *Mesh4 = nullptr,
               *Mesh5 = nullptr, *Mesh6 = nullptr, *Mesh7 = nullptr, *Mesh8 = nullptr, *Mesh9 = nullptr,
               *Mesh10 = nullptr;
    bool MeshControlBool = true;  // authored: run the start step once
    SaveGame* sgs = nullptr;
    Basement1MeshControl* b1mcs = nullptr;  // itself

    // The table of the zones' tags, from the groups above.
    void AuthorRows();
    void Update() override;
    Routine MeshControlIE();
};

}  // namespace nl
