#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace nl {

enum class NavPathStatus {
    Complete,      // corners run from the start to the destination
    Unreachable,   // no way there; corners lead to the nearest point that can be reached
    StartOffMesh,  // no nav mesh near the start
    EndOffMesh,    // no nav mesh near the destination
    NoNavMesh,     // the scene has no walkable ground
};

struct NavPath {
    NavPathStatus status = NavPathStatus::NoNavMesh;
    std::vector<glm::vec3> corners;  // on the mesh surface, the start point first

    bool ok() const { return status == NavPathStatus::Complete; }
    const char* error() const {
        switch (status) {
            case NavPathStatus::Complete: return "";
            case NavPathStatus::Unreachable: return "destination cannot be reached";
            case NavPathStatus::StartOffMesh: return "start is not on the nav mesh";
            case NavPathStatus::EndOffMesh: return "destination is not on the nav mesh";
            case NavPathStatus::NoNavMesh: return "the scene has no nav mesh";
        }
        return "";
    }
};

}  // namespace nl
