#pragma once
// The figures every bench prints: milliseconds of a clock span, mean and percentiles of a
// series of samples (p95 and max say more about a frame budget than the median alone).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace nl::bench {

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The sample at fraction q of the sorted series (0: the least, 1: the greatest).
inline double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

inline double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
}

// The process's CPU time (every driver thread) of each rendered frame, by the frame's wall
// time (in nanoseconds, so no two frames share one): the series a bench keeps of its frame
// times finds their CPU here. On a busy machine the wall clock also shows who else ran;
// the CPU a frame takes does not.
inline std::unordered_map<double, double>& CpuOfFrame() {
    static std::unordered_map<double, double> cpu;
    return cpu;
}

// A rendered series as every bench prints it: "median_ms=.. mean_ms=.. p95_ms=.. max_ms=..
// cpu_ms=.." (the median CPU per frame, when the frames' CPU was recorded).
inline std::string FrameFigures(const std::vector<double>& ms) {
    std::vector<double> cpu;
    for (double m : ms) {
        auto found = CpuOfFrame().find(m);
        if (found != CpuOfFrame().end()) cpu.push_back(found->second);
    }
    char text[160];
    int n = std::snprintf(text, sizeof text, "median_ms=%.2f mean_ms=%.2f p95_ms=%.2f max_ms=%.2f", Percentile(ms, 0.5),
                          Mean(ms), Percentile(ms, 0.95), Percentile(ms, 1.0));
    if (!cpu.empty() && n > 0 && size_t(n) < sizeof text)
        std::snprintf(text + n, sizeof text - size_t(n), " cpu_ms=%.2f", Percentile(cpu, 0.5));
    return text;
}

}  // namespace nl::bench
