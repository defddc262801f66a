/*
 * Runs the zone rows once from stored progress: Start's routine opens a short window in which
 * Update picks a row, then closes it.
 */
#include "game/streaming/SchoolMeshControl.h"

#include "engine/core/GameObject.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"

namespace nl {

void SchoolMeshControl::AuthorRows() {
    rows = {
        {"mesh2", {mesh2[0], mesh2[1]}, {mesh1[0], mesh1[1]}},
        {"mesh1", {mesh1[0], mesh1[1]}, {mesh2[0], mesh2[1]}},
    };
}

void SchoolMeshControl::Start() { StartRoutine(MeshControlIe(), "MeshControlIe"); }

void SchoolMeshControl::Update() {
    if (!meshControlBool || !efdps || !cps) return;
    // A door at 1 with cameramanPref at 1 fits neither branch, so nothing is switched.
    if (efdps->BackrDoorPref == 1 && cps->cameramanPref >= 2) Apply("mesh2");
    else if (efdps->BackrDoorPref == 0 && cps->cameramanPref <= 1) Apply("mesh1");
}

Routine SchoolMeshControl::MeshControlIe() {
    co_await Wait(0.01);
    // Raised only after the first wait, which gives the stores time to load.
    meshControlBool = true;
    co_await Wait(0.02);
    meshControlBool = false;
    Enable(smcs, false);
}

}  // namespace nl
