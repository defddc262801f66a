/*
 * Bakes a walkable mesh from the scene's static solid shapes with Recast, answers path queries on
 * it with Detour, and walks the registered agents along the paths each update. Queries first make
 * sure the mesh is built and current, so a change of static geometry can trigger a rebuild inside
 * a query. A rebuild makes old polygon references invalid, so the agents' references are zeroed
 * and found again in their next step. A polygon reference of 0 means none throughout.
 */
#include "engine/nav/NavSystem.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"

namespace nl {

namespace {

// Longest polygon corridor a query returns. A longer one is cut short, so its last polygon is not
// the goal's and the path counts as Unreachable.
constexpr int kMaxPolys = 1024;
constexpr int kMaxCorners = 256;
// Detour's default filter accepts a polygon that has at least one flag set, so flag 0 shuts a
// polygon out of every query here.
constexpr unsigned short kWalkFlag = 1;
// The most height-field columns a nav mesh is built over (the ground plan's cells): four
// times the largest level's (the basement's long tunnel, some 4 million), 128 MB of them.
constexpr double kMaxNavColumns = 16e6;

// Owners for Recast's build products, freed however the build ends.
struct RecastBuild {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Recast's free functions accept null, so a build that stops halfway releases just the
    // products it had made.
    ~RecastBuild() {
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// Twelve triangles per box, each wound so that its normal (Recast takes (v1-v0)x(v2-v0))
// points out of the box: tops come out walkable, sides not.
void AddBox(const glm::vec3& c, const glm::mat3& axes, const glm::vec3& h, std::vector<glm::vec3>& verts,
            std::vector<int>& tris) {
    // Indices are offset by the vertices already in the list, so boxes can be appended one after
    // another.
    int base = int(verts.size());
    for (int i = 0; i < 8; ++i) {
        // Corner 5 has bits 0 and 2 set, so its signs are (+1, -1, +1).
        glm::vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        verts.push_back(c + axes[0] * (s.x * h.x) + axes[1] * (s.y * h.y) + axes[2] * (s.z * h.z));
    }
    // Faces as corner indices (bit 0 = x, bit 1 = y, bit 2 = z) with their outward axis.
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    static const int outAxis[6] = {0, 0, 1, 1, 2, 2};
    static const float outSign[6] = {-1, 1, -1, 1, -1, 1};
    for (int f = 0; f < 6; ++f) {
        glm::vec3 out = axes[outAxis[f]] * outSign[f];
        for (int t = 0; t < 2; ++t) {
            // Splits the quad into a fan from its first corner: the top face 2, 3, 7, 6 gives
            // 2-3-7 and 2-7-6.
            int a = faces[f][0], b = faces[f][1 + t], d = faces[f][2 + t];
            glm::vec3 n = glm::cross(verts[size_t(base + b)] - verts[size_t(base + a)],
                                     verts[size_t(base + d)] - verts[size_t(base + a)]);
            // The face table is not wound consistently, so the normal decides. For an unrotated
            // box, 2-3-7 on top has a normal pointing down and becomes 2-7-3.
            if (glm::dot(n, out) < 0) std::swap(b, d);
            tris.insert(tris.end(), {base + a, base + b, base + d});
        }
    }
}

}  // namespace

NavSystem::NavSystem(Scene& scene) : scene_(scene) {}

NavSystem::~NavSystem() {
    // Agents can outlive the system; with a null nav_ they don't call back into it when
    // deactivated or destroyed.
    for (NavAgent* a : agents_) a->nav_ = nullptr;
    Clear();
}

void NavSystem::Clear() {
    // The query points into the mesh, so it goes first. Both pointers are then nulled, which lets
    // Clear run again at the next build or in the destructor.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    polygons_ = 0;
    for (NavAgent* a : agents_) a->polygon_ = 0;
}

void NavSystem::OnSceneLoaded(Scene&) { Build(); }

void NavSystem::OnSceneUnloading(Scene&) {
    for (NavAgent* a : agents_) a->nav_ = nullptr;
    agents_.clear();
}

// Gathers the static shapes as boxes and bakes them. The result is false, with no mesh left, when
// there is nothing to build from or a stage fails.
bool NavSystem::Build() {
    tried_ = true;
    fromTriangles_ = false;
    std::vector<glm::vec3> verts;
    std::vector<int> tris;
    PhysicsWorld* world = scene_.FindSystem<PhysicsWorld>();
    if (world) {
        // Recorded before the bake and whatever its outcome, so a failed build is not repeated on
        // every query, but only once the static geometry changes.
        builtVersion_ = world->staticVersion();
        for (const Shape& s : world->StaticSolidShapes()) {
            if (s.kind == ShapeKind::Box) {
                AddBox(s.center, s.axes, s.half, verts, tris);
            } else {
                // Any other kind of shape goes in as the axis-aligned box around it.
                Aabb b = s.Bounds();
                AddBox(0.5f * (b.min + b.max), glm::mat3(1.0f), 0.5f * (b.max - b.min), verts, tris);
            }
        }
    }
    bool ok = BuildFromTriangles(verts, tris);
    // BuildFromTriangles marks its mesh as supplied by a caller; this one came from the colliders
    // and must keep following them.
    fromTriangles_ = false;
    return ok;
}

// Bakes caller-supplied triangles, three indices each. The old mesh is dropped first, so a failure
// leaves none. The fromTriangles_ mark keeps EnsureBuilt from replacing the result with a mesh of
// the colliders.
bool NavSystem::BuildFromTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    Clear();
    tried_ = true;
    fromTriangles_ = true;
    ++stats_.builds;
    const int nv = int(vertices.size()), nt = int(indices.size() / 3);
    if (nv == 0 || nt == 0) {
        LogWarning("nav mesh of scene \"" + scene_.name() + "\": no static colliders to build from");
        return false;
    }
    // Recast uses the indices unchecked, so a bad one would read outside the vertex array.
    for (int i : indices)
        if (i < 0 || i >= nv) {
            LogError("nav mesh of scene \"" + scene_.name() + "\": triangle index out of range");
            return false;
        }
    const NavBuildSettings& s = settings;
    std::vector<float> v(size_t(nv) * 3);
    for (int i = 0; i < nv; ++i) std::memcpy(&v[size_t(i) * 3], &vertices[size_t(i)].x, sizeof(float) * 3);

    rcConfig cfg{};
    // The lower bound keeps the divisions below from meeting a zero or negative cell size.
    cfg.cs = std::max(s.cellSize, 0.01f);
    cfg.ch = std::max(s.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Metres become whole cells, rounded to the strict side: height and radius up, climb down. The
    // defaults give 1.8 / 0.1 = 18, 0.3 / 0.1 = 3 and 0.4 / 0.1 = 4 cells.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square in cells, while Recast wants its area: 8 becomes 64
    // and 20 becomes 400.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    // Detour refuses polygons with more corners than DT_VERTS_PER_POLYGON.
    cfg.maxVertsPerPoly = std::clamp(s.vertsPerPoly, 3, int(DT_VERTS_PER_POLYGON));
    // Detail sampling off: Recast's detail pass crashes on a sample distance of 0, so "off"
    // is a distance no polygon spans, which adds no samples either.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 1.0e4f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(v.data(), nv, cfg.bmin, cfg.bmax);
    const std::string where = "nav mesh of scene \"" + scene_.name() + "\": ";
    // The height field holds a column for every cell of the ground plan: geometry that is
    // not finite, or spread wider than any level, would ask for more than there is.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(cfg.bmin[k]) || !std::isfinite(cfg.bmax[k])) {
            LogError(where + "the geometry is not finite; no nav mesh");
            return false;
        }
    // Counted in double, where a huge spread cannot overflow as the integer grid size could. A
    // plan of 400 x 400 m at 0.1 m is 4000 x 4000 = 16 million columns, which just passes.
    const double columns = std::ceil((double(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs) * std::ceil((double(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs);
    if (columns > kMaxNavColumns) {
        char what[160];
        std::snprintf(what, sizeof what, "the geometry spans %.0f x %.0f m, %.0f cells of %.2f m (at most %.0f); no nav mesh",
                      double(cfg.bmax[0] - cfg.bmin[0]), double(cfg.bmax[2] - cfg.bmin[2]), columns, double(cfg.cs),
                      kMaxNavColumns);
        LogError(where + what);
        return false;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    // False turns off Recast's own log and timers; failures are reported by the checks after each
    // stage.
    rcContext ctx(false);
    RecastBuild b;
    b.hf = rcAllocHeightfield();
    if (!b.hf || !rcCreateHeightfield(&ctx, *b.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        LogError(where + "cannot allocate the height field");
        return false;
    }
    std::vector<unsigned char> areas(size_t(nt), 0);
    // Triangles steeper than the slope limit keep area 0. They are still rasterised, so they block
    // the way without being walkable.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), nv, indices.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, v.data(), nv, indices.data(), areas.data(), nt, *b.hf, cfg.walkableClimb)) {
        LogError(where + "rasterising failed");
        return false;
    }
    // This filter makes low steps walkable, while the next two take walkability away at ledges and
    // under low ceilings. Run last, it could bring back spans they had refused.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *b.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *b.hf);
    b.chf = rcAllocCompactHeightfield();
    // Each stage needs the one before. Erosion takes the agent's radius off every edge, so paths
    // can treat the agent as a point: a 1.1 m doorway keeps about 0.3 m at radius 0.4. Regions are
    // then grown from the distance field of what is left.
    if (!b.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.hf, *b.chf) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.chf) || !rcBuildDistanceField(&ctx, *b.chf) ||
        !rcBuildRegions(&ctx, *b.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        LogError(where + "building regions failed");
        return false;
    }
    b.cset = rcAllocContourSet();
    if (!b.cset || !rcBuildContours(&ctx, *b.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.cset)) {
        LogError(where + "building contours failed");
        return false;
    }
    b.pmesh = rcAllocPolyMesh();
    if (!b.pmesh || !rcBuildPolyMesh(&ctx, *b.cset, cfg.maxVertsPerPoly, *b.pmesh)) {
        LogError(where + "building polygons failed");
        return false;
    }
    b.dmesh = rcAllocPolyMeshDetail();
    if (!b.dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *b.pmesh, *b.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.dmesh)) {
        LogError(where + "building the detail mesh failed");
        return false;
    }
    if (b.pmesh->npolys == 0) {
        LogWarning(where + "nothing walkable");
        return false;
    }
    // Detour stores vertex indices in 16 bits and reserves 0xffff.
    if (b.pmesh->nverts >= 0xffff) {
        LogError(where + "too many vertices for one tile; use a larger cell size");
        return false;
    }
    for (int i = 0; i < b.pmesh->npolys; ++i) b.pmesh->flags[i] = b.pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = b.pmesh->verts;
    params.vertCount = b.pmesh->nverts;
    params.polys = b.pmesh->polys;
    params.polyAreas = b.pmesh->areas;
    params.polyFlags = b.pmesh->flags;
    params.polyCount = b.pmesh->npolys;
    params.nvp = b.pmesh->nvp;
    params.detailMeshes = b.dmesh->meshes;
    params.detailVerts = b.dmesh->verts;
    params.detailVertsCount = b.dmesh->nverts;
    params.detailTris = b.dmesh->tris;
    params.detailTriCount = b.dmesh->ntris;
    // These three are in metres, unlike the cell counts in cfg; the polygon vertices stay in cells
    // and are scaled by cs and ch.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, b.pmesh->bmin);
    rcVcopy(params.bmax, b.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        LogError(where + "creating the Detour data failed");
        return false;
    }
    mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. After a failure it is
    // still ours to free.
    if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh_);
        mesh_ = nullptr;
        LogError(where + "Detour rejected the mesh");
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    // The number is the search node limit; a search that runs out of nodes ends with a partial
    // path.
    if (!query_ || dtStatusFailed(query_->init(mesh_, 4096))) {
        Clear();
        LogError(where + "cannot set up path queries");
        return false;
    }
    polygons_ = b.pmesh->npolys;
    return true;
}

// Accepts the present static geometry as already baked, so a change made just before does not
// cause a rebuild. Without a mesh, or with a caller-supplied one, it does nothing.
void NavSystem::KeepMesh() {
    if (!mesh_ || fromTriangles_) return;
    if (PhysicsWorld* world = scene_.FindSystem<PhysicsWorld>()) builtVersion_ = world->staticVersion();
}

// With autoRebuild on, a collider mesh is rebuilt whenever the static version differs from the
// baked one. Otherwise a build is tried once, and a failed one is not retried from here.
bool NavSystem::EnsureBuilt() {
    if (!fromTriangles_ && autoRebuild) {
        PhysicsWorld* world = scene_.FindSystem<PhysicsWorld>();
        if (!tried_ || (world && world->staticVersion() != builtVersion_)) Build();
    } else if (!tried_) {
        Build();
    }
    return mesh_ != nullptr;
}

unsigned NavSystem::NearestPolygon(const glm::vec3& p, glm::vec3* onMesh) {
    if (!EnsureBuilt()) return 0;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success even when no polygon lies in the search box, so the reference must be
    // checked too.
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &searchExtents.x, &filter, &ref, nearest)) || !ref) return 0;
    if (onMesh) *onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return ref;
}

// Like NearestPolygon, but with a search box that reaches maxDistance each way on all three axes.
// onMesh is left untouched on failure.
bool NavSystem::SamplePosition(const glm::vec3& p, glm::vec3& onMesh, float maxDistance) {
    if (!EnsureBuilt()) return false;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float ext[3] = {maxDistance, maxDistance, maxDistance}, nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&p.x, ext, &filter, &ref, nearest)) || !ref) return false;
    onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
    return true;
}

// Snaps both ends to the mesh, finds the corridor of polygons between them, then pulls a string
// through it to get the corners.
NavPath NavSystem::FindPath(const glm::vec3& from, const glm::vec3& to) {
    NavPath path;
    if (!EnsureBuilt()) return path;
    ++stats_.pathQueries;
    dtQueryFilter filter;
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    query_->findNearestPoly(&from.x, &searchExtents.x, &filter, &startRef, startPt);
    if (!startRef) {
        path.status = NavPathStatus::StartOffMesh;
        return path;
    }
    query_->findNearestPoly(&to.x, &searchExtents.x, &filter, &endRef, endPt);
    if (!endRef) {
        path.status = NavPathStatus::EndOffMesh;
        return path;
    }
    polys_.resize(kMaxPolys);
    int n = 0;
    query_->findPath(startRef, endRef, startPt, endPt, &filter, polys_.data(), &n, kMaxPolys);
    if (n <= 0) {
        path.status = NavPathStatus::Unreachable;
        return path;
    }
    // When the goal is cut off, Detour returns the corridor to the polygon nearest to it, so the
    // last polygon tells whether the goal was reached.
    bool reached = polys_[size_t(n - 1)] == endRef;
    float target[3] = {endPt[0], endPt[1], endPt[2]};
    // The end point must lie in the corridor, so it moves to the closest point of the last
    // polygon. The agent can then walk as near as possible.
    if (!reached) query_->closestPointOnPoly(polys_[size_t(n - 1)], endPt, target, nullptr);
    straight_.resize(kMaxCorners * 3);
    int count = 0;
    query_->findStraightPath(startPt, target, polys_.data(), n, straight_.data(), nullptr, nullptr, &count, kMaxCorners);
    path.corners.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        path.corners.emplace_back(straight_[size_t(i) * 3], straight_[size_t(i) * 3 + 1], straight_[size_t(i) * 3 + 2]);
    path.status = reached ? NavPathStatus::Complete : NavPathStatus::Unreachable;
    return path;
}

// Slides from one point towards another without leaving the mesh, and updates polygon to the one
// it ends in. Without a query or a polygon the move is unconstrained; if Detour fails, the point
// stays where it was.
glm::vec3 NavSystem::MoveAlongSurface(unsigned& polygon, const glm::vec3& from, const glm::vec3& to) {
    if (!query_ || !polygon) return to;
    dtQueryFilter filter;
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    if (dtStatusFailed(query_->moveAlongSurface(polygon, &from.x, &to.x, &filter, result, visited, &nvisited, 16)))
        return from;
    if (nvisited > 0) polygon = visited[nvisited - 1];
    float h = result[1];
    // Detour's move does not follow the surface height, so it is read from the detail mesh. If
    // that fails, the move's own height stands.
    if (dtStatusSucceed(query_->getPolyHeight(polygon, result, &h))) result[1] = h;
    return glm::vec3(result[0], result[1], result[2]);
}

void NavSystem::Register(NavAgent* agent) {
    // An agent listed twice would be stepped twice a frame.
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
    agent->nav_ = this;
}

void NavSystem::Unregister(NavAgent* agent) {
    agents_.erase(std::remove(agents_.begin(), agents_.end(), agent), agents_.end());
    agent->nav_ = nullptr;
}

void NavSystem::OnUpdate(Scene& scene) {
    // Scaled time: at timeScale 0 the step is 0 and Step holds the agents still.
    float dt = float(scene.engine().time.deltaTime);
    for (size_t i = 0; i < agents_.size(); ++i) Step(*agents_[i], dt);
}

// Moves one agent by one frame: locate its polygon, refresh the path, pick the corner, steer,
// slide along the mesh, then turn. Each early return zeroes the velocity, so a halted agent never
// reports an old speed.
void NavSystem::Step(NavAgent& a, float dt) {
    if (!a.enabled || !a.gameObject->activeInHierarchy()) {
        a.velocity_ = glm::vec3(0.0f);
        return;
    }
    glm::vec3 pos = a.FootPosition();
    // Moved by someone else (a teleport): find its polygon again.
    if (!a.placed_ || glm::distance(pos, a.lastPosition_) > 1e-3f) a.polygon_ = 0;
    if (!a.polygon_) {
        glm::vec3 on;
        a.polygon_ = NearestPolygon(pos, &on);
        if (!a.polygon_) {
            a.velocity_ = glm::vec3(0.0f);
            return;
        }
    }
    double now = scene_.engine().time.time;
    // A first path is sought at once, while a replacement waits until the current one has aged. At
    // 0.2 s and 60 frames a second, a goal that moves constantly costs a search about every 12
    // frames.
    if (a.wantPath_ && (a.corners_.empty() || now - a.pathTime_ >= a.repathInterval)) a.Repath(*this);
    if (a.corners_.empty() || a.isStopped || dt <= 0) {
        a.velocity_ = glm::vec3(0.0f);
        return;
    }
    auto flat = [](glm::vec3 v) { return glm::vec3(v.x, 0, v.z); };
    // Corners passed are dropped; the last one is the goal.
    float reach = std::max(0.05f, glm::length(a.velocity_) * dt);
    while (a.next_ + 1 < a.corners_.size() && glm::length(flat(a.corners_[a.next_] - pos)) <= reach) ++a.next_;
    float remaining = a.remainingDistance();
    glm::vec3 toCorner = flat(a.corners_[a.next_] - pos);
    float dist = glm::length(toCorner);
    // The 1 mm floor lets an agent with stoppingDistance 0 arrive despite rounding. The corners
    // are kept, so hasPath stays true after arrival.
    if (remaining <= std::max(a.stoppingDistance, 1e-3f)) {
        a.velocity_ = glm::vec3(0.0f);
        return;
    }
    float wanted = a.speed;
    // The highest speed from which it can still brake in the distance left, v = sqrt(2ad): at 8
    // m/s² and 0.25 m to go, 2 m/s. The return above guarantees that the root's argument is
    // positive.
    if (a.acceleration > 0) wanted = std::min(wanted, std::sqrt(2.0f * a.acceleration * (remaining - a.stoppingDistance)));
    glm::vec3 desired = dist > 1e-6f ? toCorner / dist * wanted : glm::vec3(0.0f);
    if (a.acceleration > 0) {
        glm::vec3 dv = desired - a.velocity_;
        // Limits the change of the whole velocity vector, so turning a corner uses up acceleration
        // too. At 8 m/s² and 1/60 s it is about 0.13 m/s a frame.
        float maxDv = a.acceleration * dt, len = glm::length(dv);
        a.velocity_ = len > maxDv ? a.velocity_ + dv / len * maxDv : desired;
    } else {
        a.velocity_ = desired;
    }
    glm::vec3 step = a.velocity_ * dt;
    // Not past the goal.
    if (a.next_ + 1 == a.corners_.size() && glm::length(step) > dist) step = toCorner;
    glm::vec3 moved = MoveAlongSurface(a.polygon_, pos, pos + step);
    Transform& t = a.gameObject->transform;
    t.SetPosition(moved + glm::vec3(0, a.baseOffset, 0));
    // Kept at foot level, as FootPosition returns it, because the next step compares the two to
    // notice a move from outside.
    a.lastPosition_ = moved;
    a.placed_ = true;
    if (a.updateRotation && a.angularSpeed > 0 && glm::length(flat(a.velocity_)) > 0.05f) {
        glm::vec3 v = flat(a.velocity_);
        // Measured from +Z towards +X, which matches forward() and the sense of a turn about +Y.
        float want = std::atan2(v.x, v.z);
        glm::vec3 fwd = t.forward();
        float have = std::atan2(fwd.x, fwd.z);
        // Takes the short way round: from -170 to 170 degrees the raw difference is 340, which
        // becomes -20. At 360 degrees a second and 1/60 s the turn is at most 6 degrees a frame,
        // so this takes four frames.
        float diff = std::remainder(want - have, glm::two_pi<float>());
        float maxTurn = glm::radians(a.angularSpeed) * dt;
        float turn = std::clamp(diff, -maxTurn, maxTurn);
        // Multiplied from the left, the turn is about the world's vertical axis and keeps any tilt
        // the object has.
        t.SetRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * t.rotation());
    }
}

// Returns the detail surface as a flat list, three points to a triangle; the list is empty when
// there is no mesh.
std::vector<glm::vec3> NavSystem::Triangles() {
    std::vector<glm::vec3> out;
    if (!EnsureBuilt()) return out;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Unused tile slots have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& detail = tile->detailMeshes[p];
            // Detail indices below vertCount mean the polygon's own corners, the rest its extra
            // detail vertices. With 5 corners, index 6 is the detail vertex at vertBase + 1.
            auto corner = [&](unsigned char k) {
                const float* v = k < poly.vertCount ? &tile->verts[poly.verts[k] * 3]
                                                    : &tile->detailVerts[(detail.vertBase + k - poly.vertCount) * 3];
                return glm::vec3(v[0], v[1], v[2]);
            };
            for (int j = 0; j < detail.triCount; ++j) {
                // Each detail triangle takes four bytes, three indices and one of edge flags,
                // hence the stride of 4.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
                out.insert(out.end(), {corner(tri[0]), corner(tri[1]), corner(tri[2])});
            }
        }
    }
    return out;
}

}  // namespace nl
