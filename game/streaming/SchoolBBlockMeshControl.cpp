/*
 * Fills the zone table in on/off pairs: mesh1 and mesh3 hide what mesh2 and mesh4 show; from mesh5
 * the odd tag shows.
 */
#include "game/streaming/SchoolBBlockMeshControl.h"

namespace nl {

void SchoolBBlockMeshControl::AuthorRows() {
    rows = {
        {"mesh1", {}, {Mesh0}},         {"mesh2", {Mesh0}, {}},
        {"mesh3", {}, {Mesh1}},         {"mesh4", {Mesh1}, {}},
        {"mesh5", {Mesh2, Mesh3}, {}},  {"mesh6", {}, {Mesh2, Mesh3}},
        {"mesh7", {Mesh4}, {}},         {"mesh8", {}, {Mesh4}},
        {"mesh9", {Mesh5}, {}},         {"mesh10", {}, {Mesh5}},
    };
}

}  // namespace nl
