#pragma once
// The building blocks of sounds made in code: a seeded noise source, one- and two-pole
// filters, resonators, band-limited oscillators, a sample track to add events into, and
// the events every recipe is made of (struck partials, noise bursts, thuds, creaks,
// bubbles, formant voices). Everything is deterministic: the same calls give the same
// samples on every machine. The game's recipes (what a door or a phone sounds like) live
// with the game and use these.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace nl::synth {

constexpr int kSampleRate = 22050;
constexpr double kRate = kSampleRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

inline size_t N(double seconds) { return seconds <= 0 ? 0 : size_t(seconds * kRate + 0.5); }

// xorshift32: small, fast and the same everywhere.
struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t U() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float Unit() { return float(U() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float Noise() { return Unit() * 2.0f - 1.0f; }                    // [-1, 1)
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    bool Chance(float p) { return Unit() < p; }
};

inline uint32_t Seed(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

inline float Smooth(float u) {  // 0..1 ease in and out
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

struct LowPass1 {
    float a = 1, z = 0;
    explicit LowPass1(float hz) { Set(hz); }
    void Set(float hz) { a = float(1.0 - std::exp(-kTwoPi * std::min<double>(hz, 0.45 * kRate) / kRate)); }
    float operator()(float x) { return z += a * (x - z); }
};

struct HighPass1 {
    LowPass1 lp;
    explicit HighPass1(float hz) : lp(hz) {}
    float operator()(float x) { return x - lp(x); }
};

// Second-order filter (low, high or band pass), transposed direct form II.
struct Biquad {
    enum Kind { Low, High, Band };
    Kind kind;
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    Biquad(Kind k, float hz, float q) : kind(k) { Set(hz, q); }
    void Set(float hz, float q) {
        double f = std::clamp<double>(hz, 10.0, 0.45 * kRate);
        double w = kTwoPi * f / kRate, c = std::cos(w), al = std::sin(w) / (2.0 * std::max(q, 0.1f)), a0 = 1.0 + al;
        switch (kind) {
            case Low: b0 = float((1 - c) / 2 / a0), b1 = float((1 - c) / a0), b2 = b0; break;
            case High: b0 = float((1 + c) / 2 / a0), b1 = float(-(1 + c) / a0), b2 = b0; break;
            case Band: b0 = float(al / a0), b1 = 0, b2 = float(-al / a0); break;
        }
        a1 = float(-2 * c / a0);
        a2 = float((1 - al) / a0);
    }
    float operator()(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// Rings at hz after each impulse, decaying with time constant tau (amplitude 1 per unit
// impulse): a struck bell, a wooden panel, a spring.
struct Resonator {
    float c1, c2, g, y1 = 0, y2 = 0;
    Resonator(float hz, float tau) {
        double r = std::exp(-1.0 / (tau * kRate)), w = kTwoPi * hz / kRate;
        c1 = float(2 * r * std::cos(w));
        c2 = float(-r * r);
        g = float(std::sin(w));
    }
    float operator()(float x) {
        float y = g * x + c1 * y1 + c2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Band-limited sawtooth (polyBLEP), for voices and chords without harsh aliasing.
struct Saw {
    double phase = 0;
    float operator()(double hz) {
        double dt = std::clamp(hz / kRate, 0.0, 0.5);
        double t = phase;
        float y = float(2.0 * t - 1.0);
        if (t < dt) {
            double u = t / dt;
            y -= float(u + u - u * u - 1.0);
        } else if (t > 1.0 - dt) {
            double u = (t - 1.0) / dt;
            y -= float(u * u + u + u + 1.0);
        }
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
        return y;
    }
};

struct Sine {
    double phase = 0;
    float operator()(double hz) {
        phase += hz / kRate;
        phase -= std::floor(phase);
        return float(std::sin(kTwoPi * phase));
    }
};

struct Track {
    std::vector<float> x;
    explicit Track(double seconds) : x(N(seconds), 0.0f) {}
    // Adds f(t) for t seconds from `at` over `len` seconds (clipped to the track).
    template <class F>
    void Add(double at, double len, F&& f) {
        size_t i0 = N(at), n = N(len);
        for (size_t i = 0; i < n && i0 + i < x.size(); ++i) x[i0 + i] += float(f(double(i) / kRate));
    }
};

struct Mode {
    float hz, amp, tau;
};

// Decaying sine partials: the ring of a struck object.
inline void Modes(Track& t, double at, std::initializer_list<Mode> modes, float gain = 1.0f) {
    float longest = 0;
    for (auto& m : modes) longest = std::max(longest, m.tau);
    std::vector<Mode> ms(modes);
    t.Add(at, longest * 7.0, [&](double s) {
        double y = 0;
        for (auto& m : ms) y += m.amp * std::exp(-s / m.tau) * std::sin(kTwoPi * m.hz * s);
        return gain * y;
    });
}

// Noise through a filter with an instant attack and an exponential decay.
template <class Filter>
inline void Burst(Track& t, double at, double tau, Filter filter, float gain, Rng& r) {
    t.Add(at, tau * 7.0, [&](double s) { return gain * filter(float(std::exp(-s / tau)) * r.Noise()); });
}

// A low thud whose pitch falls from f0 to f1: the body of an impact, a kick, a shot.
inline void Thump(Track& t, double at, float f0, float f1, double tau, float gain) {
    double phase = 0;
    t.Add(at, tau * 7.0, [&](double s) {
        double f = f1 + (f0 - f1) * std::exp(-s / (tau * 0.5));
        phase += f / kRate;
        return gain * std::exp(-s / tau) * std::sin(kTwoPi * phase);
    });
}

// Stick-slip friction (hinges, floorboards): impulses at a drifting rate ringing a few
// resonances.
inline void Creak(Track& t, double at, double len, float rate0, float rate1, std::initializer_list<Mode> res, float gain, Rng& r) {
    std::vector<Resonator> bank;
    std::vector<float> amps;
    float longest = 0;
    for (auto& m : res) {
        bank.emplace_back(m.hz, m.tau);
        amps.push_back(m.amp);
        longest = std::max(longest, m.tau);
    }
    double phase = 0;
    float wobble = r.Range(0.8f, 1.6f);
    LowPass1 soft(2500);  // the slips are not perfect clicks
    t.Add(at, len + longest * 7.0, [&](double s) {
        float in = 0;
        if (s < len) {
            double u = s / len;
            double rate = (rate0 + (rate1 - rate0) * u) * (1.0 + 0.3 * std::sin(kTwoPi * wobble * s) + 0.1 * r.Noise());
            phase += rate / kRate;
            if (phase >= 1.0) {
                phase -= 1.0;
                in = float(std::pow(std::sin(kPi * u), 0.6)) * r.Range(0.5f, 1.0f);
            }
        }
        in = soft(in) * 4.0f;
        float y = 0;
        for (size_t k = 0; k < bank.size(); ++k) y += amps[k] * bank[k](in);
        return gain * y;
    });
}

// A quick rising sine blip: a bubble, a drop.
inline void Bubble(Track& t, double at, float hz, float rise, double tau, float gain) {
    double phase = 0;
    t.Add(at, tau * 6.0, [&](double s) {
        double f = hz * (1.0 + (rise - 1.0) * std::min(1.0, s / (tau * 3.0)));
        phase += f / kRate;
        return gain * std::exp(-s / tau) * std::min(1.0, s / 0.001) * std::sin(kTwoPi * phase);
    });
}

// A pitched voice through three formants (growls, screams, laughter, sobs).
struct Voice {
    Saw saw, sub;
    Biquad f1, f2, f3;
    float g2, g3;
    Voice(float a, float b, float c, float qa = 5, float qb = 6, float qc = 8, float gb = 0.7f, float gc = 0.3f)
        : f1(Biquad::Band, a, qa), f2(Biquad::Band, b, qb), f3(Biquad::Band, c, qc), g2(gb), g3(gc) {}
    void Formants(float a, float b, float c) {
        f1.Set(a, 5);
        f2.Set(b, 6);
        f3.Set(c, 8);
    }
    float operator()(float in) { return f1(in) + g2 * f2(in) + g3 * f3(in); }
};

inline float Drive(float x, float k) { return float(std::tanh(k * x) / std::tanh(k)); }

// Joins the end to the start: the last `overlap` seconds fade into the first ones, so
// the clip repeats without a seam.
inline std::vector<float> LoopJoin(const std::vector<float>& x, double overlap) {
    size_t o = std::min(N(overlap), x.size() / 2);
    size_t len = x.size() - o;
    std::vector<float> out(x.begin(), x.begin() + long(len));
    for (size_t i = 0; i < o; ++i) {
        float w = float(i) / float(o);
        out[i] = x[i] * std::sqrt(w) + x[len + i] * std::sqrt(1.0f - w);
    }
    return out;
}


// Smoothed noise: a slow random wander in -1..1.
struct Wander {
    LowPass1 lp;
    Rng& r;
    Wander(float hz, Rng& rng) : lp(hz), r(rng) {}
    float operator()() { return std::clamp(lp(r.Noise()) * 4.0f, -1.0f, 1.0f); }
};

}  // namespace nl::synth
