// The resolution governor against a model of a software-rendered frame: a fixed part
// plus a part that grows with the pixels (the square of the scale). It must settle with
// the frames inside the budget, stay inside the preset's bounds, come back up when the
// load goes away, and stay at the top when switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/ResolutionGovernor.h"

namespace nl {
namespace {

struct Load {
    double fixedMs, fullMs;  // the frame at scale 0 and what full resolution adds
    double At(float scale) const { return fixedMs + fullMs * double(scale) * double(scale); }
};

// Runs `frames` frames under `load`, returning the frame times of the last `tail`.
std::vector<double> Frames(ResolutionGovernor& g, const Load& load, int frames, int tail = 60) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        double ms = load.At(g.scale());
        g.Report(ms);
        if (i >= frames - tail) times.push_back(ms);
    }
    return times;
}

TEST(ResolutionGovernor, SettlesInsideTheBudgetWithinThePresetsBounds) {
    struct Case {
        const char* what;
        float minScale, maxScale;
        Load load;
        bool atFloor;  // the load is too heavy even at the floor
        bool atTop;    // the load fits at the top
    };
    const Case cases[] = {
        {"high on two slow cores", 0.6f, 1.0f, {3.0, 36.0}, false, false},
        {"medium, light load", 0.5f, 1.0f, {2.0, 6.0}, false, true},
        {"low at half resolution", 0.3f, 0.5f, {2.0, 50.0}, false, false},
        {"far too heavy", 0.6f, 1.0f, {12.0, 60.0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResolutionGovernor g;
        g.SetBounds(c.minScale, c.maxScale);
        EXPECT_FLOAT_EQ(g.scale(), c.maxScale);  // a preset starts at its top
        std::vector<double> tail = Frames(g, c.load, 600);
        EXPECT_GE(g.scale(), c.minScale);
        EXPECT_LE(g.scale(), c.maxScale);
        if (c.atFloor) {
            EXPECT_FLOAT_EQ(g.scale(), c.minScale);
        } else {
            EXPECT_LE(*std::max_element(tail.begin(), tail.end()), ResolutionGovernor::kBudgetMs) << g.scale();
            if (c.atTop) EXPECT_FLOAT_EQ(g.scale(), c.maxScale);
            // Not lower than it needs: one step up would still fit the budget.
            if (!c.atTop) EXPECT_GT(c.load.At(g.scale() + 2 * ResolutionGovernor::kStep), 0.55 * ResolutionGovernor::kBudgetMs);
        }
        // Settled: the last second holds one scale.
        float settled = g.scale();
        Frames(g, c.load, 60);
        EXPECT_FLOAT_EQ(g.scale(), settled);
    }
}

TEST(ResolutionGovernor, ComesBackUpWhenTheLoadGoesAndStepsDownAtOnceOnASpike) {
    ResolutionGovernor g;
    g.SetBounds(0.6f, 1.0f);
    Frames(g, {3.0, 36.0}, 300);
    const float loaded = g.scale();
    EXPECT_LT(loaded, 1.0f);
    Frames(g, {2.0, 4.0}, 900);  // the heavy room is left behind
    EXPECT_FLOAT_EQ(g.scale(), 1.0f);
    // A sudden heavy view: within a few frames the scale is down.
    Frames(g, {3.0, 36.0}, 12, 12);
    EXPECT_LT(g.scale(), 1.0f);
}

TEST(ResolutionGovernor, SwitchedOffOrFixedItLeavesTheScaleAlone) {
    ResolutionGovernor g;
    g.enabled = false;
    g.SetBounds(0.6f, 1.0f);
    Frames(g, {12.0, 60.0}, 300);
    EXPECT_FLOAT_EQ(g.scale(), 1.0f);
    g.enabled = true;
    g.fixedScale = 0.75f;
    Frames(g, {12.0, 60.0}, 300);
    EXPECT_FLOAT_EQ(g.scale(), 0.75f);
}

TEST(ResolutionGovernor, ANewPresetStartsAtItsTopAndIgnoresNonsense) {
    ResolutionGovernor g;
    g.SetBounds(0.6f, 1.0f);
    Frames(g, {12.0, 60.0}, 300);
    EXPECT_FLOAT_EQ(g.scale(), 0.6f);
    g.SetBounds(0.3f, 0.5f);  // low chosen in the pause menu
    EXPECT_FLOAT_EQ(g.scale(), 0.5f);
    g.Report(-1.0);  // a clock that went backwards
    g.Report(0.0 / 0.0);
    EXPECT_FLOAT_EQ(g.scale(), 0.5f);
}

}  // namespace
}  // namespace nl
