#pragma once
// Holds the frame budget by adapting the internal resolution. A software rasteriser's
// frame costs about the number of pixels it shades, so when frames run long the scale
// steps down (at once, by what the measured time asks for) and when the next step up
// would still fit well inside the budget for a while, it takes it; the preset's bounds
// keep its look (medium and high never drop below half the window). Scales move in
// steps of 0.05 so the render targets are not made again every frame. The UI is not
// scaled: only the scene's picture is.
//
// Fed the work time of each frame (logic, render and swap, not the wait for the next
// frame); with the governor off the scale stays at the preset's top.
namespace nl {

class ResolutionGovernor {
public:
    static constexpr double kBudgetMs = 1000.0 / 60.0;
    static constexpr float kStep = 0.05f;

    bool enabled = true;
    float fixedScale = 0;  // above 0: render at this, whatever the preset (for benches)

    // The preset's bounds; the scale is clamped into them at once.
    void SetBounds(float minScale, float maxScale);
    // One frame's work time at the current scale.
    void Report(double frameMs);
    // The scale the next frame renders at.
    float scale() const { return fixedScale > 0 ? fixedScale : enabled ? scale_ : max_; }
    float minScale() const { return min_; }
    float maxScale() const { return max_; }
    double averageMs() const { return average_; }

private:
    float Quantise(float s) const;
    float min_ = 1.0f, max_ = 1.0f, scale_ = 1.0f;
    double average_ = 0;
    int frames_ = 0;      // reported since the last change
    int shortRun_ = 0;    // frames in a row well under the budget
};

}  // namespace nl
