/*
 * Fills the zone table that the inherited trigger handler reads, and starts one timed routine from
 * the first Update. That routine checks the save store and, for a resume at the basement's save
 * point, sets five of the groups by hand. The zones and the routine switch the same groups, so
 * whichever acts last decides what is visible.
 */
#include "game/streaming/Basement1MeshControl.h"

#include "engine/core/GameObject.h"
#include "game/progress/SaveGame.h"

namespace nl {

void Basement1MeshControl::AuthorRows() {
    // The rows copy the pointers as they are now, so Mesh0 to Mesh10 must be set before this is
    // called. Zones mostly work in opposite pairs: "mesh7" shows Mesh3 and hides Mesh4 and Mesh5,
    // and "mesh8" does the reverse.
    rows = {
        {"mesh1", {Mesh0}, {}},         {"mesh2", {}, {Mesh0}},
        {"mesh3", {}, {Mesh1}},         {"mesh4", {Mesh1}, {}},
        {"mesh5", {}, {Mesh2}},         {"mesh6", {Mesh2}, {}},
        {"mesh7", {Mesh3}, {Mesh4, Mesh5}}, {"mesh8", {Mesh4, Mesh5}, {Mesh3}},
        {"mesh9", {Mesh7, Mesh0}, {Mesh6}}, {"mesh10", {Mesh6}, {Mesh7, Mesh0}},
        {"mesh11", {}, {Mesh8}},        {"mesh12", {Mesh8}, {}},
        {"mesh13", {}, {Mesh9}},        {"mesh14", {Mesh9}, {}},
        {"mesh15", {}, {Mesh10}},       {"mesh16", {Mesh10}, {}},
    };
}

void Basement1MeshControl::Update() {
    if (!MeshControlBool) return;
    // Cleared before the routine starts, so the next frame's Update returns early and no second
    // routine begins.
    MeshControlBool = false;
    StartRoutine(MeshControlIE(), "MeshControlIE");
}

Routine Basement1MeshControl::MeshControlIE() {
    co_await Wait(1.0);
    // Without a save store, or with any other value, the groups stay as the scene and the zones
    // left them.
    if (sgs && sgs->BasementSavePoz == 1) {
        for (GameObject* g : {Mesh3, Mesh0}) Show(g, true);
        // Mesh5 to Mesh10 are in neither list and keep their state.
        for (GameObject* g : {Mesh1, Mesh2, Mesh4}) Show(g, false);
        // Ends the per-frame check; a zone entered later can still change this layout.
        Enable(b1mcs, false);
    }
}

}  // namespace nl
