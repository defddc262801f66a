#pragma once
// The one owner of game time. Sampled once per frame by the engine; game code reads it.

namespace nl {

struct Time {
    double time = 0;               // scaled game time since the scene manager started (s)
    double unscaledTime = 0;       // real loop time (s), frame steps summed
    double deltaTime = 0;          // scaled frame time; fixedDeltaTime inside a fixed step
    double unscaledDeltaTime = 0;
    double fixedTime = 0;          // scaled time of the last fixed step
    double fixedDeltaTime = 0.02;  // physics step
    double timeScale = 1;          // 0 pauses physics steps and every routine wait
    // The fastest time runs (a debug aid's fast-forward). A frame's scaled time is at most
    // maximumDeltaTime times this; the engine holds the scale to [0, kMaxTimeScale] each frame.
    double maximumDeltaTime = 1.0 / 3.0;  // a slow frame runs at most this much simulated time
    int maximumFixedSteps = 8;            // fixed steps a frame may run; the rest of the time is dropped
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    static constexpr double kMaxTimeScale = 100;
};

}  // namespace nl
