// The roof "10SchoolRoof": how long the scene takes to load (its level, the fourteen
// creatures, the panel, the finale's cameras and panels, the HUD, the stores and the nav
// mesh), and the frame with every creature out and coming for the player, first at the
// first fence door and then among the last wave by the hut: headless, and (with --render)
// rendered at 1280x720, low, medium and high on 2 threads and high on Mesa's default threads.
//
//   build/bench/roof_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/roof_bench --render [--fixed]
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
#include "game/GameScenes.h"

using namespace nl;
using nl::bench::Mean;
using nl::bench::Ms;
using Clock = std::chrono::steady_clock;

namespace {

// Loads the roof five times (the load times), lets the start windows and the loading
// screen pass and lets every creature out. Null on a scene that lacks them.
GameObject* Stage(Engine& engine, const bench::FrameFn& frame, std::vector<double>* loads,
                  double* firstSoundsMs = nullptr) {
    for (int i = 0; i < 5; ++i) {
        const double sounds = Clips::MakingMsOnCallers();
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("10SchoolRoof"));
        if (loads) loads->push_back(Ms(Clock::now() - t0));
        if (i == 0 && firstSoundsMs) *firstSoundsMs = Clips::MakingMsOnCallers() - sounds;
    }
    bench::Frames(frame, 60 * 9);  // past the stores' start windows and the loading screen
    Scene& s = *engine.scene();
    int released = 0;
    for (int i = 1; i <= 3; ++i)
        if (GameObject* c = s.Find("RoofFenceCreature" + std::to_string(i))) c->SetActive(true), ++released;
    for (int i = 0; i < 11; ++i)
        if (GameObject* c = s.Find("RoofWaveCreature" + std::to_string(i))) c->SetActive(true), ++released;
    GameObject* player = s.Find("Player");
    if (released != 14 || !player) {
        std::fprintf(stderr, "roof_bench: the scene lacks its creatures or its player\n");
        return nullptr;
    }
    return player;
}

// Body positions: by the first fence door, and among the last wave by the hut's panel.
constexpr glm::vec3 kAtFence{50.5f, 15.811f, 42.0f};
constexpr glm::vec3 kByTheHut{31.0f, 15.811f, 42.5f};

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    if (argc > 2 && !std::strcmp(argv[1], "--preset"))
        return bench::RenderChapter(argv[2], "roof_bench",
                                    [](Engine& e, const bench::FrameFn& f) {
                                        e.settings.SetInt("h", 0);
                                        e.settings.SetInt("r", 1);
                                        return Stage(e, f, nullptr);
                                    },
                                    {{"at_fence", kAtFence}, {"by_the_hut", kByTheHut}});
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-roof-bench";
    engine.settings.OpenFresh(dir.string());
    engine.settings.SetInt("h", 0);
    engine.settings.SetInt("r", 1);
    RegisterGameScenes(engine.scenes);
    Clips::MakeInBackground();
    bench::FrameFn frame = [&] {
        auto t0 = Clock::now();
        engine.Frame(1.0 / 60.0);
        return Ms(Clock::now() - t0);
    };
    std::vector<double> loads;
    double firstSounds = 0;
    GameObject* player = Stage(engine, frame, &loads, &firstSounds);
    // The first load makes the sounds the clip workers have not made yet (in the game they
    // have had the menu and the chapters before to do it).
    std::printf("RESULT load_first_ms=%.1f (%.1f of it making sounds) load_mean_ms=%.1f (of %zu loads)\n", loads[0],
                firstSounds, Mean(loads), loads.size());
    if (!player) return 1;
    player->transform.localPosition = kAtFence;
    bench::Frames(frame, 60);
    bench::PrintFrames("at_fence", bench::Frames(frame, 60 * 10));
    player->transform.localPosition = kByTheHut;
    bench::Frames(frame, 30);
    GameObject* one = engine.scene()->Find("RoofWaveCreature7");
    const glm::vec3 before = one->transform.position();
    bench::PrintFrames("by_the_hut", bench::Frames(frame, 60 * 5));
    std::printf("RESULT creature_moved_m=%.2f player_at=(%.1f, %.1f)\n", glm::distance(before, one->transform.position()),
                player->transform.position().x, player->transform.position().z);
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads (p95)\n");
    return failures ? 1 : 0;
}
