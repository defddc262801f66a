// Block B "4SchoolBblock" on the father's later visit, its three creatures after him, and
// in the footage with Carl, the cut scene's creature and the hunter: the load, the
// headless frame and (with --render) the rendered frame at 1280x720, low, medium and high on 2 threads and high on Mesa's default threads.
//
//   build/bench/bblock_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/bblock_bench --render [--fixed]
//
// Goals: load within 100 ms, headless frame within 0.3 ms; rendered, high within 16.7 ms
// and low within 33 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using nl::bench::FrameFigures;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

// One state of the story to measure: the settings that Play stores before it loads the scene.
struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
};

const Case kCases[] = {
    {"father", {{"cam", 3}, {"bk", 1}, {"bd", 1}}},  // the three creatures come for him
    {"footage", {{"cam", 1}}},
};

// Times of one case in milliseconds. Without a renderer renderMs stays empty.
struct Run {
    double loadMs = 0;
    std::vector<double> frameMs, renderMs;
};

Run Play(Engine& engine, const Case& c, Renderer* renderer, SdlWindow* window) {
    for (auto [k, v] : c.keys) engine.settings.SetInt(k, v);
    Run r;
    auto t0 = Clock::now();
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf("4SchoolBblock"));
    r.loadMs = Ms(Clock::now() - t0);
    for (int f = 0; f < 60 * 30; ++f) {
        if (f == 60 * 8 + 10)
            if (GameObject* go = engine.scene()->Find("ClicktoContineButton"))
                if (auto* b = go->GetComponent<Button>()) b->Click();
        auto a = Clock::now();
        engine.Frame(1.0 / 60.0);
        if (f >= 60 * 10) r.frameMs.push_back(Ms(Clock::now() - a));
        if (!renderer) continue;
        const double ms = nl::bench::RenderFrame(engine, *renderer, *window);
        if (f >= 60 * 10) r.renderMs.push_back(ms);
    }
    return r;
}

int Rendered(const char* preset) {
    Renderer renderer;
    auto window = nl::bench::OpenWindow(renderer, "bblock_bench");
    if (!window) return 1;
    SdlPlatform platform;
    Engine engine(platform);
    nl::bench::PrepareGame(engine, "bblock-bench", nl::bench::GraphicsLevel(preset));
    const char* threads = std::getenv("LP_NUM_THREADS");
    for (const Case& c : kCases) {
        Run r = Play(engine, c, &renderer, window.get());
        std::printf("RESULT rendered %s preset=%s threads=%s %s scale=%.2f\n", c.name,
                    preset, threads ? threads : "default", FrameFigures(r.renderMs).c_str(), renderer.stats().scale);
    }
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    if (argc > 2 && !std::strcmp(argv[1], "--preset")) {
        SoundRecipes::Install();
        return Rendered(argv[2]);
    }
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    SoundRecipes::Install();
    for (const Case& c : kCases) {
        HeadlessPlatform platform;
        Engine engine(platform);
        auto dir = std::filesystem::temp_directory_path() / "nightlatch-bblock-bench";
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        Run r = Play(engine, c, nullptr, nullptr);
        std::printf("RESULT %s load_ms=%.1f frame_us mean=%.1f p50=%.1f p95=%.1f max=%.1f\n", c.name, r.loadMs,
                    Mean(r.frameMs) * 1000, Percentile(r.frameMs, 0.5) * 1000, Percentile(r.frameMs, 0.95) * 1000,
                    Percentile(r.frameMs, 1.0) * 1000);
        engine.Shutdown();
        std::filesystem::remove_all(dir);
    }
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads\n");
    return failures ? 1 : 0;
}
