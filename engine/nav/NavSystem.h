#pragma once
// The scene's navigation: a nav mesh baked by Recast from the solid static colliders of
// the PhysicsWorld when the scene has loaded, path queries answered by Detour, and the
// NavAgents that walk those paths every frame (after Update).
//
// The mesh is rebuilt on the next query after the set of static colliders changed (a door
// shown or hidden), unless autoRebuild is off. Spheres and capsules are baked as their
// bounding boxes. Query points are best given at foot height; they are matched to the
// nearest mesh polygon within searchExtents.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace nl {

class NavAgent;
struct Shape;

class NavSystem : public SceneSystem {
public:
    explicit NavSystem(Scene& scene);
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    int Order() const override { return 110; }
    void OnSceneLoaded(Scene&) override;
    void OnUpdate(Scene&) override;
    void OnSceneUnloading(Scene&) override;

    NavBuildSettings settings;
    glm::vec3 searchExtents{2.0f, 4.0f, 2.0f};  // half size of the box searched for the nearest polygon
    bool autoRebuild = true;

    // Bakes from the physics world's solid static colliders. False (and a log line) when
    // nothing walkable came out.
    bool Build();
    // Bakes from triangles (three indices each, any winding).
    bool BuildFromTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices);
    bool built() const { return mesh_ != nullptr; }
    // Takes the static colliders as they stand now for the ones the mesh was baked from, so
    // that a change the mesh already accounts for costs no rebuild: a chapter hiding and
    // showing its furniture as the player walks (they were all there at the bake). Call it
    // right after such a switch only.
    void KeepMesh();
    // The walkable surface as triangles (three corners each), baking first if needed; for
    // views of the mesh.
    std::vector<glm::vec3> Triangles();
    int polygonCount() const { return polygons_; }

    NavPath FindPath(const glm::vec3& from, const glm::vec3& to);
    // Nearest point of the mesh within maxDistance (each axis) of p.
    bool SamplePosition(const glm::vec3& p, glm::vec3& onMesh, float maxDistance = 2.0f);

    struct Stats {
        long builds = 0, pathQueries = 0;
    };
    const Stats& stats() const { return stats_; }

    // Agents join while active.
    void Register(NavAgent* agent);
    void Unregister(NavAgent* agent);

    // For agents: nearest polygon of p (0 if none) and a move along the surface from a
    // polygon, returning the new position (on the surface) and polygon.
    unsigned NearestPolygon(const glm::vec3& p, glm::vec3* onMesh = nullptr);
    glm::vec3 MoveAlongSurface(unsigned& polygon, const glm::vec3& from, const glm::vec3& to);

private:
    bool EnsureBuilt();
    void Clear();
    void Step(NavAgent& agent, float dt);

    Scene& scene_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    int polygons_ = 0;
    bool tried_ = false;
    uint64_t builtVersion_ = 0;
    bool fromTriangles_ = false;
    std::vector<NavAgent*> agents_;
    std::vector<unsigned> polys_;
    std::vector<float> straight_;
    Stats stats_;
};

}  // namespace nl
