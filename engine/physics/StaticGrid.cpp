#include "engine/physics/StaticGrid.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {
constexpr int kMaxCellsPerSide = 128;
constexpr int kLargeCells = 64;  // items covering more cells than this go to the short list
}  // namespace

void StaticGrid::Clear() {
    count_ = 0;
    bounds_.clear();
    start_.clear();
    items_.clear();
    large_.clear();
    stamps_.clear();
}

bool StaticGrid::CellRange(const Aabb& box, int& x0, int& z0, int& x1, int& z1) const {
    // In floating point first: a box far off (or not finite) must not overflow the cast.
    const float fx0 = std::floor((box.min.x - originX_) * inv_), fz0 = std::floor((box.min.z - originZ_) * inv_);
    const float fx1 = std::floor((box.max.x - originX_) * inv_), fz1 = std::floor((box.max.z - originZ_) * inv_);
    if (!(fx1 >= 0 && fz1 >= 0 && fx0 < float(nx_) && fz0 < float(nz_))) return false;  // NaN too
    x0 = int(std::max(fx0, 0.0f));
    z0 = int(std::max(fz0, 0.0f));
    x1 = int(std::min(fx1, float(nx_ - 1)));
    z1 = int(std::min(fz1, float(nz_ - 1)));
    return true;
}

void StaticGrid::Build(const std::vector<Aabb>& items) {
    Clear();
    count_ = items.size();
    bounds_ = items;
    stamps_.assign(count_, 0u);
    stamp_ = 0;
    if (count_ == 0) return;
    Aabb all = items[0];
    double area = 0;
    for (const Aabb& b : items) {
        all = all.Union(b);
        area += double(b.max.x - b.min.x) * double(b.max.z - b.min.z);
    }
    // About one typical item per cell, within sane limits.
    float w = std::max(all.max.x - all.min.x, 1e-3f), d = std::max(all.max.z - all.min.z, 1e-3f);
    if (!std::isfinite(w) || !std::isfinite(d)) {
        // Boxes that are not finite (or reach past float range): no grid to lay over them;
        // every query looks at every item.
        for (size_t i = 0; i < count_; ++i) large_.push_back(uint32_t(i));
        nx_ = nz_ = 1;
        start_.assign(2, 0u);
        return;
    }
    float cell = std::sqrt(float(w * d) / float(count_));
    cell = std::clamp(cell, 1.0f, 16.0f);
    cell = std::max({cell, w / kMaxCellsPerSide, d / kMaxCellsPerSide});
    cell_ = cell;
    inv_ = 1.0f / cell;
    originX_ = all.min.x;
    originZ_ = all.min.z;
    nx_ = std::max(1, int(std::ceil(w * inv_)));
    nz_ = std::max(1, int(std::ceil(d * inv_)));
    (void)area;

    // Two passes: count per cell, then fill.
    std::vector<uint32_t> counts(size_t(nx_) * size_t(nz_) + 1, 0u);
    std::vector<char> isLarge(count_, 0);
    for (size_t i = 0; i < count_; ++i) {
        int x0, z0, x1, z1;
        if (!CellRange(items[i], x0, z0, x1, z1) || (x1 - x0 + 1) * (z1 - z0 + 1) > kLargeCells) {
            isLarge[i] = 1;
            large_.push_back(uint32_t(i));
            continue;
        }
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) ++counts[size_t(z) * size_t(nx_) + size_t(x)];
    }
    start_.assign(counts.size(), 0u);
    for (size_t c = 1; c < counts.size(); ++c) start_[c] = start_[c - 1] + counts[c - 1];
    items_.resize(start_.back());
    std::vector<uint32_t> fill(start_.begin(), start_.end() - 1);
    for (size_t i = 0; i < count_; ++i) {
        if (isLarge[i]) continue;
        int x0, z0, x1, z1;
        CellRange(items[i], x0, z0, x1, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) items_[fill[size_t(z) * size_t(nx_) + size_t(x)]++] = uint32_t(i);
    }
}

}  // namespace nl
