#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace nl {

Engine::Engine(Platform& p) : platform(p) {}

Engine::~Engine() { Shutdown(); }

namespace {

// Game code, debug aids and plays all set the time scale. One that is not a number, below
// zero or beyond the fastest forward would make every step's motion infinite (and every
// position NaN): it is held to a scale the steps can take, and said once.
void HoldTimeScale(double& scale) {
    double held = std::isnan(scale) ? 1.0 : std::clamp(scale, 0.0, Time::kMaxTimeScale);
    if (held == scale) return;
    LogError("time scale " + std::to_string(scale) + " is out of range; " + std::to_string(held) + " is used");
    scale = held;
}

}  // namespace

void Engine::Frame(double dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;
    HoldTimeScale(time.timeScale);
    time.unscaledDeltaTime = dt;
    time.unscaledTime += dt;
    double scaled = std::min(dt, time.maximumDeltaTime) * time.timeScale;
    time.deltaTime = scaled;
    time.time += scaled;
    ++time.frameCount;

    input.TrackPointers();
    if (platform.rewardedAds) platform.rewardedAds->Pump(dt);
    Scene* s = scene();
    if (s) {
        // 1. Input becomes UI events (presses call button handlers here).
        s->ForEachSystem([s](SceneSystem& sys) { sys.OnInput(*s); });

        // 2. Fixed steps on scaled time. Behaviours that have not started start first.
        s->RunStarts();
        fixedAccumulator_ += scaled;
        time.inFixedStep = true;
        const double frameDelta = time.deltaTime;
        // At most a few steps a frame: a long stall or a huge time scale must not spin the
        // loop (nor grow a debt it can never pay), so time beyond them is dropped.
        int steps = 0;
        while (fixedAccumulator_ >= time.fixedDeltaTime - 1e-9 && scene() == s) {
            if (steps++ == time.maximumFixedSteps) {
                fixedAccumulator_ = 0;
                break;
            }
            fixedAccumulator_ -= time.fixedDeltaTime;
            time.fixedTime += time.fixedDeltaTime;
            time.deltaTime = time.fixedDeltaTime;
            s->RunFixedUpdate();
            s->ForEachSystem([s, this](SceneSystem& sys) { sys.OnFixedStep(*s, time.fixedDeltaTime); });
        }
        time.inFixedStep = false;
        time.deltaTime = frameDelta;

        // 3. Start, then Update.
        s->RunStarts();
        s->RunUpdate();
        s->ForEachSystem([s](SceneSystem& sys) { sys.OnUpdate(*s); });

        // 4. Routines whose wait is over.
        s->scheduler().Tick();

        // 5. Late work.
        s->RunLateUpdate();
        s->ForEachSystem([s](SceneSystem& sys) { sys.OnLateUpdate(*s); });

        // 6. End of frame.
        s->EndOfFrame();
    }
    input.EndFrame();
    if (scenes.loadPending()) {
        bool before = scenes.activeScene() != nullptr;
        scenes.EndOfFrame();
        if (before && !scenes.loadPending()) fixedAccumulator_ = 0;
    }
    settings.Tick(time.unscaledTime);
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    scenes.UnloadActive();
    settings.FlushAtQuit();
}

}  // namespace nl
