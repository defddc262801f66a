/*
 * Fills the tag table that MeshZones searches, and runs a one-time start step: the first Update
 * shows three groups, then a routine disables b2ms a second later.
 */
#include "game/streaming/Basement2Mesh.h"

#include "engine/core/GameObject.h"

namespace nl {

void Basement2Mesh::AuthorRows() {
    rows = {
        {"mesh1", {Mesh0, Mesh1, Mesh00, Mesh1and1}, {}},
        {"mesh2", {}, {Mesh0, Mesh1}},
        {"mesh3", {}, {Mesh0, Mesh00, Mesh1and1}},
        {"mesh4", {Mesh2, Mesh3}, {}},
        {"mesh5", {}, {Mesh2, Mesh3}},
        {"mesh6", {Mesh0, Mesh4}, {}},
        {"mesh7", {}, {Mesh0, Mesh4}},
        {"mesh8", {Mesh5, Mesh6}, {Mesh2, Mesh3, Mesh00, Mesh1and1}},
        {"mesh9", {Mesh1, Mesh2, Mesh3, Mesh00, Mesh1and1}, {Mesh5, Mesh6}},
        {"mesh10", {Mesh7}, {}},
        {"mesh11", {}, {Mesh7}},
        {"mesh12", {Mesh9}, {Mesh4}},
        {"mesh13", {Mesh4}, {Mesh9}},
        {"mesh14", {}, {Mesh9}},
        {"mesh15", {Mesh9}, {}},
    };
}

void Basement2Mesh::Update() {
    if (!MeshStartControlBool) return;
    for (GameObject* g : {Mesh5, Mesh6, Mesh9}) Show(g, true);
    // Dropped before the routine starts, so later frames return early and only one routine ever
    // runs.
    MeshStartControlBool = false;
    StartRoutine(MeshStartControlIE(), "MeshStartControlIE");
}

Routine Basement2Mesh::MeshStartControlIE() {
    co_await Wait(1.0);
    // Stops only the per-frame step; trigger call-backs still reach the rows.
    Enable(b2ms, false);
}

}  // namespace nl
