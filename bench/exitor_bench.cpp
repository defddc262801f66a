// The school entrance "2SchoolExitor" in phase 3, back from Block B with the basement key:
// how long the scene takes to load (its level, the keypad, the yard's ten creatures, the
// HUD, the stores and the nav mesh), and the headless frame with the yard's creatures out,
// with the player at the back door and then in the south yard among them.
//
//   build/bench/exitor_bench
//
// Goals: the load within 100 ms, a headless frame within 0.3 ms.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchStats.h"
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

int main() {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-exitor-bench";
    engine.settings.OpenFresh(dir.string());
    for (auto [key, value] : {std::pair{"h", 0}, {"cam", 3}, {"byd", 1}, {"bk", 1}, {"pbdp", 1}})
        engine.settings.SetInt(key, value);
    RegisterGameScenes(engine.scenes);
    // The player comes to the yard from home or the school: the game's sounds were made
    // long before, so they are made here first and stay out of the load's figures.
    Clips::BuildAll();
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("2SchoolExitor"));
        loads.push_back(Ms(Clock::now() - t0));
    }
    std::printf("RESULT load_first_ms=%.1f load_mean_ms=%.1f (of %zu loads)\n", loads[0], Mean(loads), loads.size());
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

    bench::TimeFrames(engine, 60 * 9);  // past the stores' start windows and the loading screen
    Scene& s = *engine.scene();
    int out = 0;
    for (int i = 0; i < 10; ++i)
        if (GameObject* c = s.Find("ExitorZombie" + std::to_string(i)); c && c->activeInHierarchy()) ++out;
    GameObject* player = s.Find("Player");
    if (out == 0 || !player) {
        std::fprintf(stderr, "exitor_bench: the yard's creatures are not out, or the scene lacks its player\n");
        return 1;
    }
    std::printf("RESULT creatures_out=%d\n", out);
    bench::PrintFrames("back_door", bench::TimeFrames(engine, 600));
    player->transform.localPosition = {50.0f, 2.251f, 25.0f};  // in the south yard, among them
    bench::PrintFrames("among_creatures", bench::TimeFrames(engine, 600));
    return 0;
}
