#pragma once
// A real engine on a temporary data folder, for tests that step the loop.
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "engine/ui/HouseAdProvider.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace nl::test {

inline std::string TempDir(const std::string& tag) {
    static std::mt19937_64 rng(std::random_device{}());
    auto p = std::filesystem::temp_directory_path() / ("nl-" + tag + "-" + std::to_string(rng()));
    std::filesystem::create_directories(p);
    return p.string();
}

struct TestEngine {
    explicit TestEngine(const std::string& dir = TempDir("engine")) : dataDir(dir), engine(platform) {
        engine.settings.Open(dataDir);
        platform.rewardedAds = std::make_unique<HouseAdProvider>(engine);
    }
    // Registers a scene built by `build` and loads it at once.
    Scene& Load(const std::string& name, std::function<void(Scene&)> build) {
        engine.scenes.Register(name, std::move(build));
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf(name));
        return *engine.scene();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    void Seconds(double s) { Frames(int(s * 60.0 + 0.5)); }

    std::string dataDir;
    HeadlessPlatform platform;
    Engine engine;
};

}  // namespace nl::test
