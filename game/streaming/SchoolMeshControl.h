#pragma once
// The yard's two halves of light: `mesh1` (the north yard's two lamps, by the gate) and
// `mesh2` (the south yard's two, by the back door). Zone "mesh2" (the south yard) puts the
// first pair out and the second on, zone "mesh1" (the north yard) the reverse. At the scene's start, for a few hundredths of a
// second, the stored story picks the half he arrives in: the back door open and the footage
// seen, the south; the back door shut before the footage's end, the north; any other mix
// leaves both as authored. Then the behaviour switches itself off (the zones go on working).
#include <array>

#include "engine/core/Routine.h"
#include "game/streaming/MeshZones.h"

namespace nl {

class CameraPref;
class ExitorFrontDoorPrefab;
class GameObject;

class SchoolMeshControl : public MeshZones {
public:
    std::array<GameObject*, 2> mesh1{};
    std::array<GameObject*, 2> mesh2{};
    ExitorFrontDoorPrefab* efdps = nullptr;
    CameraPref* cps = nullptr;
    bool meshControlBool = false;
    SchoolMeshControl* smcs = nullptr;  // itself

    // The two zone rows, from the pairs above.
    void AuthorRows();
    void Start() override;
    void Update() override;
    Routine MeshControlIe();
};

}  // namespace nl
