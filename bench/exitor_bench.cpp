// The school entrance "2SchoolExitor" in phase 3, back from Block B with the basement key:
// how long the scene takes to load (its level, the keypad, the yard's ten creatures, the
// HUD, the stores and the nav mesh, and how much of it the nav mesh's bake is), and the
// frame with the yard's creatures out, with the player at the back door and then in the
// south yard among them: headless, and (with --render) rendered at 1280x720, low, medium and
// high on 2 threads and high on Mesa's default threads.
//
//   build/bench/exitor_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/exitor_bench --render [--fixed]
//
// Goals: the load within 100 ms, a headless frame within 0.3 ms; rendered, high within
// 16.7 ms and low within 33 ms (p95).
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "bench/HeadlessFrames.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "game/GameScenes.h"

using namespace nl;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

constexpr glm::vec3 kAtBackDoor{32.5f, 2.251f, 30.2f};
constexpr glm::vec3 kAmongThem{50.0f, 2.251f, 25.0f};  // in the south yard

// Phase 3 stored, the yard loaded five times (the load times), the start windows and the
// loading screen let pass: the yard's creatures are out. Null when they or the player are
// missing.
GameObject* Stage(Engine& engine, const bench::FrameFn& frame, std::vector<double>* loads) {
    for (auto [key, value] : {std::pair{"h", 0}, {"cam", 3}, {"byd", 1}, {"bk", 1}, {"pbdp", 1}})
        engine.settings.SetInt(key, value);
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("2SchoolExitor"));
        if (loads) loads->push_back(Ms(Clock::now() - t0));
    }
    bench::Frames(frame, 60 * 9);
    Scene& s = *engine.scene();
    int out = 0;
    for (int i = 0; i < 10; ++i)
        if (GameObject* c = s.Find("ExitorZombie" + std::to_string(i)); c && c->activeInHierarchy()) ++out;
    GameObject* player = s.Find("Player");
    if (out == 0 || !player) {
        std::fprintf(stderr, "exitor_bench: the yard's creatures are not out, or the scene lacks its player\n");
        return nullptr;
    }
    std::printf("RESULT creatures_out=%d\n", out);
    return player;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    if (argc > 2 && !std::strcmp(argv[1], "--preset"))
        return bench::RenderChapter(argv[2], "exitor_bench",
                                    [](Engine& e, const bench::FrameFn& f) { return Stage(e, f, nullptr); },
                                    {{"back_door", kAtBackDoor}, {"among_creatures", kAmongThem}});
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-exitor-bench";
    engine.settings.OpenFresh(dir.string());
    RegisterGameScenes(engine.scenes);
    // The player comes to the yard from home or the school: the game's sounds were made
    // long before, so they are made here first and stay out of the load's figures.
    Clips::BuildAll();
    bench::FrameFn frame = [&] {
        auto t0 = Clock::now();
        engine.Frame(1.0 / 60.0);
        return Ms(Clock::now() - t0);
    };
    std::vector<double> loads;
    GameObject* player = Stage(engine, frame, &loads);
    std::printf("RESULT load_first_ms=%.1f load_mean_ms=%.1f (of %zu loads)\n", loads[0], Mean(loads), loads.size());
    if (!player) return 1;
    {
        // The nav mesh's share of the load: the same bake again, from the loaded scene.
        NavSystem& nav = engine.scene()->System<NavSystem>();
        std::vector<double> bakes;
        for (int i = 0; i < 5; ++i) {
            auto t0 = Clock::now();
            nav.Build();
            bakes.push_back(Ms(Clock::now() - t0));
        }
        std::printf("RESULT nav_build_ms=%.1f polygons=%d\n", Mean(bakes), nav.polygonCount());
    }
    player->transform.localPosition = kAtBackDoor;
    bench::Frames(frame, 60);
    bench::PrintFrames("back_door", bench::Frames(frame, 600));
    player->transform.localPosition = kAmongThem;
    bench::Frames(frame, 30);
    bench::PrintFrames("among_creatures", bench::Frames(frame, 600));
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads (p95)\n");
    return failures ? 1 : 0;
}
