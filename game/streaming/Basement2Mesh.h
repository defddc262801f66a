#pragma once
// The second basement's geometry and light groups, switched by the zones "mesh1" to
// "mesh15" as the player walks (MeshZones). On its first frame it switches the gasoline
// room's groups and the corridor's south end on, where the chapter starts, and a second
// later it stops its own frame step (the zones go on switching).
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/streaming/MeshZones.h"

namespace nl {

class BasementPref2;
class GameObject;

class Basement2Mesh : public MeshZones {
public:
    GameObject *Mesh0 = nullptr, *Mesh00 = nullptr, *Mesh1 = nullptr, *Mesh1and1 = nullptr, *Mesh2 = nullptr,
               *Mesh3 = nullptr, *Mesh4 = nullptr, *Mesh5 = nullptr, *Mesh6 = nullptr, *Mesh7 = nullptr,
               *Mesh8 = nullptr, *Mesh9 = nullptr, *Mesh10 = nullptr;
    BasementPref2* bps2 = nullptr;  // authored, not read
    Basement2Mesh* b2ms = nullptr;  // itself
    bool MeshStartControlBool = true;  // authored: run the start step once

    // The table of the zones' tags, from the groups above.
    void AuthorRows();
    void Update() override;
    Routine MeshStartControlIE();
};

}  // namespace nl
