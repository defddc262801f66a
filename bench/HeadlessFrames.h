#pragma once
// The chapter benches' headless frame timing: N frames of the real loop at 1/60 s, each
// timed, and the line that prints their mean, p95 and max.
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/BenchStats.h"
#include "engine/core/Engine.h"

namespace nl::bench {

// `before`, when given, runs ahead of each frame, untimed.
inline std::vector<double> TimeFrames(Engine& engine, int n, const std::function<void()>& before = {}) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        if (before) before();
        auto t0 = std::chrono::steady_clock::now();
        engine.Frame(1.0 / 60.0);
        ms.push_back(Ms(std::chrono::steady_clock::now() - t0));
    }
    return ms;
}

inline void PrintFrames(const char* what, const std::vector<double>& ms) {
    std::printf("RESULT %s frame_mean_ms=%.3f p95_ms=%.3f max_ms=%.3f frames=%zu\n", what, Mean(ms),
                Percentile(ms, 0.95), Percentile(ms, 1.0), ms.size());
}

}  // namespace nl::bench
