// The vent "9Vent" with its black ghost and horror girl shown, and the nightmare
// "7Nightmare" with Milena and the second Jane on the roof: the load, the headless frame
// and (with --render) the rendered frame at 1280x720, low, medium and
// high on 2 threads and high on Mesa's default threads. The player stands where each scene's apparitions are in view.
//
//   build/bench/vent_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/vent_bench --render [--fixed]
//
// The resolution governor runs as in the game (the scale it settles at is printed);
// --fixed holds every frame at the preset's top resolution.
//
// Goals: load within 100 ms, headless frame within 0.3 ms; rendered, high within 16.7 ms
// and low within 33 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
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

struct Scenario {
    const char* name;
    const char* scene;
    const char* shown[2];  // the apparitions, shown for the measured frames
    glm::vec3 body;        // where the player's body stands, looking at them
    float yaw;
};

const Scenario kScenarios[] = {
    {"vent", "9Vent", {"BlackGhost", "HorrorGirl"}, {-871.0f, 1.55f, 6.0f}, 90.0f},
    {"nightmare", "7Nightmare", {"Milena1", "Jane2"}, {20.0f, 1.0f, 13.0f}, 60.0f},
};

struct Measured {
    std::vector<double> frameMs, renderMs;
};

Measured Measure(Engine& engine, const Scenario& sc, Renderer* renderer, SdlWindow* window) {
    Measured m;
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf(sc.scene));
    for (int f = 0; f < 60 * 30; ++f) {
        Scene& s = *engine.scene();
        if (f == 60 * 8 + 10)
            if (GameObject* go = s.Find("ClicktoContineButton"))
                if (auto* b = go->GetComponent<Button>()) b->Click();
        if (f == 60 * 22) {  // the nightmare's wake-up is over: the player's own view
            for (const char* name : sc.shown)
                if (GameObject* o = s.Find(name)) o->SetActive(true);
            if (GameObject* p = s.Find("Player")) {
                p->transform.localPosition = sc.body;
                p->transform.SetLocalEulerAngles({0.0f, sc.yaw, 0.0f});
            }
        }
        auto a = Clock::now();
        engine.Frame(1.0 / 60.0);
        const bool measured = f >= 60 * 23;
        if (measured) m.frameMs.push_back(Ms(Clock::now() - a));
        if (!renderer) continue;
        const double ms = nl::bench::RenderFrame(engine, *renderer, *window);
        if (measured) m.renderMs.push_back(ms);
    }
    return m;
}

int Rendered(const char* preset, bool fixed) {
    Renderer renderer;
    auto window = nl::bench::OpenWindow(renderer, "vent_bench");
    if (!window) return 1;
    renderer.governor().enabled = !fixed;  // --fixed: every frame at the preset's top resolution
    SdlPlatform platform;
    Engine engine(platform);
    nl::bench::PrepareGame(engine, "vent-bench", nl::bench::GraphicsLevel(preset));
    const char* threads = std::getenv("LP_NUM_THREADS");
    for (const Scenario& sc : kScenarios) {
        Measured m = Measure(engine, sc, &renderer, window.get());
        std::printf("RESULT rendered %s preset=%s threads=%s %s scale=%.2f\n",
                    sc.name, preset, threads ? threads : "default", FrameFigures(m.renderMs).c_str(), renderer.stats().scale);
    }
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    SoundRecipes::Install();
    const bool fixed = nl::bench::FixedResolution();
    if (argc > 2 && !std::strcmp(argv[1], "--preset")) return Rendered(argv[2], fixed);
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    for (const Scenario& sc : kScenarios) {
        HeadlessPlatform platform;
        Engine engine(platform);
        auto dir = std::filesystem::temp_directory_path() / "nightlatch-vent-bench";
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        std::vector<double> loads;
        for (int i = 0; i < 5; ++i) {
            auto t0 = Clock::now();
            engine.scenes.LoadNow(engine.scenes.BuildIndexOf(sc.scene));
            loads.push_back(Ms(Clock::now() - t0));
        }
        Measured m = Measure(engine, sc, nullptr, nullptr);
        std::printf("RESULT %s load_first_ms=%.1f load_mean_ms=%.1f frame_us mean=%.1f p50=%.1f p95=%.1f max=%.1f\n",
                    sc.name, loads[0], Mean(loads), Mean(m.frameMs) * 1000, Percentile(m.frameMs, 0.5) * 1000, Percentile(m.frameMs, 0.95) * 1000,
                    Percentile(m.frameMs, 1.0) * 1000);
        engine.Shutdown();
        std::filesystem::remove_all(dir);
    }
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], fixed) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads\n");
    return failures ? 1 : 0;
}
