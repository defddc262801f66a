#include "engine/render/ResolutionGovernor.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {
// Aim below the budget so that the frames' jitter stays inside it (on two cores a turn's
// slow views run a third over the average: 0.82 left their p95 at the budget's edge).
constexpr double kHigh = 0.76 * ResolutionGovernor::kBudgetMs;  // step down above this
constexpr double kLow = 0.55 * ResolutionGovernor::kBudgetMs;   // where a step down aims, with kHigh
// Step up when the next step would still stay below this (its pixels cost the square of
// the scale; the frame's fixed part only makes it cheaper)...
constexpr double kUp = 0.64 * ResolutionGovernor::kBudgetMs;
constexpr int kShortRun = 30;  // ...for this many frames in a row
constexpr int kSettle = 4;  // frames after a change before the average means anything
}  // namespace

float ResolutionGovernor::Quantise(float s) const {
    float q = std::floor(s / kStep + 1e-3f) * kStep;
    return std::clamp(q, min_, max_);
}

void ResolutionGovernor::SetBounds(float minScale, float maxScale) {
    maxScale = std::max(maxScale, 0.05f);
    minScale = std::clamp(minScale, 0.05f, maxScale);
    if (minScale == min_ && maxScale == max_) return;
    // A new preset starts at its top and finds its level from there.
    bool fresh = maxScale != max_;
    min_ = minScale;
    max_ = maxScale;
    scale_ = fresh ? max_ : std::clamp(scale_, min_, max_);
    frames_ = 0;
    shortRun_ = 0;
}

void ResolutionGovernor::Report(double ms) {
    if (!(ms >= 0)) return;
    ++frames_;
    // The average follows quickly after a change and smoothly after that.
    average_ = frames_ <= 1 ? ms : average_ + (ms - average_) * (frames_ < kSettle ? 0.5 : 0.15);
    if (!enabled || frames_ < kSettle) return;
    const double over = std::max(average_, ms > 1.6 * kBudgetMs ? 0.5 * (average_ + ms) : 0.0);
    if (over > kHigh && scale_ > min_) {
        // Pixels cost about the square of the scale: aim for the middle of the band.
        float want = scale_ * float(std::sqrt(0.5 * (kHigh + kLow) / over));
        float next = Quantise(std::min(want, scale_ - kStep));
        if (next < scale_) {
            scale_ = next;
            frames_ = 0;
            shortRun_ = 0;
        }
        return;
    }
    const float up = std::min(max_, Quantise(scale_ + kStep + 1e-4f));
    const double predicted = average_ * double(up / scale_) * double(up / scale_);
    shortRun_ = predicted < kUp ? shortRun_ + 1 : 0;
    if (shortRun_ >= kShortRun && scale_ < max_) {
        scale_ = up;
        frames_ = 0;
        shortRun_ = 0;
    }
}

}  // namespace nl
