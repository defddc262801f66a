#pragma once
// The figures every bench prints: milliseconds of a clock span, mean and percentiles of a
// series of samples (p95 and max say more about a frame budget than the median alone).
#include <algorithm>
#include <chrono>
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

}  // namespace nl::bench
