#pragma once
// Broad phase for colliders that do not move: a uniform grid over the ground plane (x, z)
// holding item indices per cell. Game levels are wide and low, so two dimensions suffice;
// items much larger than a cell (floors, long walls of big halls) sit in a short list that
// every query visits instead of being copied into hundreds of cells.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/Aabb.h"

namespace nl {

class StaticGrid {
public:
    void Build(const std::vector<Aabb>& items);
    void Clear();
    bool empty() const { return count_ == 0; }

    // Calls f(index) once for every item whose box overlaps `box`.
    template <class F>
    void Query(const Aabb& box, F&& f) const {
        if (count_ == 0) return;
        uint32_t stamp = NextStamp();
        for (uint32_t i : large_)
            if (bounds_[i].Overlaps(box)) f(i);
        int x0, z0, x1, z1;
        if (!CellRange(box, x0, z0, x1, z1)) return;
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) {
                size_t c = size_t(z) * size_t(nx_) + size_t(x);
                for (uint32_t k = start_[c]; k < start_[c + 1]; ++k) {
                    uint32_t i = items_[k];
                    if (stamps_[i] == stamp) continue;
                    stamps_[i] = stamp;
                    if (bounds_[i].Overlaps(box)) f(i);
                }
            }
    }

    // Calls f(index) for items whose cells the ray origin + t dir (t in [0, maxDistance])
    // passes, nearest cells first; f returns the distance of its best hit so far, and the
    // walk stops once the cells left lie beyond it.
    template <class F>
    void QueryRay(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, F&& f) const;

    float cellSize() const { return cell_; }

private:
    bool CellRange(const Aabb& box, int& x0, int& z0, int& x1, int& z1) const;
    uint32_t NextStamp() const {
        if (++stamp_ == 0) {
            std::fill(stamps_.begin(), stamps_.end(), 0u);
            stamp_ = 1;
        }
        return stamp_;
    }

    size_t count_ = 0;
    float originX_ = 0, originZ_ = 0, cell_ = 1, inv_ = 1;
    int nx_ = 0, nz_ = 0;
    std::vector<Aabb> bounds_;
    std::vector<uint32_t> start_;  // per cell, offsets into items_ (one more than cells)
    std::vector<uint32_t> items_;
    std::vector<uint32_t> large_;
    mutable std::vector<uint32_t> stamps_;
    mutable uint32_t stamp_ = 0;
};

template <class F>
void StaticGrid::QueryRay(const glm::vec3& origin, const glm::vec3& dir, float maxDistance, F&& f) const {
    if (count_ == 0) return;
    uint32_t stamp = NextStamp();
    float best = maxDistance;
    for (uint32_t i : large_) best = std::min(best, f(i));
    // Clip the ray to the grid rectangle.
    float t0 = 0, t1 = maxDistance;
    const float lo[2] = {originX_, originZ_};
    const float hi[2] = {originX_ + nx_ * cell_, originZ_ + nz_ * cell_};
    const float o[2] = {origin.x, origin.z}, d[2] = {dir.x, dir.z};
    for (int k = 0; k < 2; ++k) {
        if (std::abs(d[k]) < 1e-12f) {
            if (o[k] < lo[k] || o[k] > hi[k]) return;
            continue;
        }
        float ta = (lo[k] - o[k]) / d[k], tb = (hi[k] - o[k]) / d[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return;
    }
    // Walk the cells (Amanatides and Woo).
    float px = origin.x + dir.x * t0, pz = origin.z + dir.z * t0;
    int cx = std::clamp(int((px - originX_) * inv_), 0, nx_ - 1);
    int cz = std::clamp(int((pz - originZ_) * inv_), 0, nz_ - 1);
    int sx = dir.x > 0 ? 1 : -1, sz = dir.z > 0 ? 1 : -1;
    auto next = [&](float o1, float d1, int c, int s, float origin1) {
        if (std::abs(d1) < 1e-12f) return std::numeric_limits<float>::max();
        float edge = origin1 + float(c + (s > 0 ? 1 : 0)) * cell_;
        return (edge - o1) / d1;
    };
    float tx = next(origin.x, dir.x, cx, sx, originX_), tz = next(origin.z, dir.z, cz, sz, originZ_);
    float dtx = std::abs(dir.x) < 1e-12f ? std::numeric_limits<float>::max() : cell_ / std::abs(dir.x);
    float dtz = std::abs(dir.z) < 1e-12f ? std::numeric_limits<float>::max() : cell_ / std::abs(dir.z);
    float tEnter = t0;
    for (;;) {
        if (tEnter > best) return;
        size_t c = size_t(cz) * size_t(nx_) + size_t(cx);
        for (uint32_t k = start_[c]; k < start_[c + 1]; ++k) {
            uint32_t i = items_[k];
            if (stamps_[i] == stamp) continue;
            stamps_[i] = stamp;
            best = std::min(best, f(i));
        }
        if (tx < tz) {
            tEnter = tx;
            tx += dtx;
            cx += sx;
            if (cx < 0 || cx >= nx_) return;
        } else {
            tEnter = tz;
            tz += dtz;
            cz += sz;
            if (cz < 0 || cz >= nz_) return;
        }
        if (tEnter > t1) return;
    }
}

}  // namespace nl
