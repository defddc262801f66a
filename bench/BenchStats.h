#pragma once
// The figures every bench prints: milliseconds of a clock span, mean and percentiles of a
// series of samples (p95 and max say more about a frame budget than the median alone).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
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

// A rendered series as every bench prints it: "median_ms=.. mean_ms=.. p95_ms=.. max_ms=..".
inline std::string FrameFigures(const std::vector<double>& ms) {
    char text[128];
    std::snprintf(text, sizeof text, "median_ms=%.2f mean_ms=%.2f p95_ms=%.2f max_ms=%.2f", Percentile(ms, 0.5), Mean(ms),
                  Percentile(ms, 0.95), Percentile(ms, 1.0));
    return text;
}

}  // namespace nl::bench
