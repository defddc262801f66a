// The basement "5Basement": how long the scene takes to load (its level, the cell
// computer, the creatures, the HUD, the stores and the nav mesh), and the frame once the
// five cells have let their creatures out, with the player at the computer and then in the
// middle cell among them (they come for him there): headless, and (with --render) rendered
// at 1280x720, low, medium and high on 2 threads and high on Mesa's default threads.
//
//   build/bench/basement_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/basement_bench --render [--fixed]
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
#include "engine/anim/Animator.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "game/GameScenes.h"

using namespace nl;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

// Loads the basement five times (the load times), lets the start windows and the loading
// screen pass, and opens the five cells with their creatures out. Null on a scene that
// lacks them.
GameObject* Stage(Engine& engine, const bench::FrameFn& frame, std::vector<double>* loads,
                  double* firstSoundsMs = nullptr) {
    for (int i = 0; i < 5; ++i) {
        const double sounds = Clips::MakingMsOnCallers();
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("5Basement"));
        if (loads) loads->push_back(Ms(Clock::now() - t0));
        if (i == 0 && firstSoundsMs) *firstSoundsMs = Clips::MakingMsOnCallers() - sounds;
    }
    bench::Frames(frame, 60 * 9);  // past the stores' start windows and the loading screen
    Scene& s = *engine.scene();
    int released = 0;
    // As the five codes leave them: every cell door open, every cell's creature out.
    for (const char* door : {"Door320", "Door203", "Door303", "Door023", "Door032"})
        if (GameObject* d = s.Find(door); d && d->GetComponent<Animator>()) d->GetComponent<Animator>()->SetBool("pdo", true);
    for (const char* name : {"Cell320Creature", "Cell203Creature", "Cell303Creature", "Cell023Creature", "Cell032Creature"})
        if (GameObject* c = s.Find(name)) c->SetActive(true), ++released;
    GameObject* player = s.Find("Player");
    if (released != 5 || !player) {
        std::fprintf(stderr, "basement_bench: the scene lacks its creatures or its player\n");
        return nullptr;
    }
    return player;
}

constexpr glm::vec3 kAtComputer{-875.57f, 0.364f, -17.5f};
constexpr glm::vec3 kAmongThem{-857.0f, 0.364f, -5.5f};  // in the middle cell

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    if (argc > 2 && !std::strcmp(argv[1], "--preset"))
        return bench::RenderChapter(argv[2], "basement_bench",
                                    [](Engine& e, const bench::FrameFn& f) {
                                        e.settings.SetInt("h", 0);
                                        return Stage(e, f, nullptr);
                                    },
                                    {{"at_computer", kAtComputer}, {"among_them", kAmongThem}});
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-basement-bench";
    engine.settings.OpenFresh(dir.string());
    engine.settings.SetInt("h", 0);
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
    player->transform.localPosition = kAtComputer;
    bench::Frames(frame, 60);
    bench::PrintFrames("at_computer", bench::Frames(frame, 60 * 10));
    player->transform.localPosition = kAmongThem;
    bench::Frames(frame, 30);
    GameObject* one = engine.scene()->Find("Cell303Creature");
    const glm::vec3 before = one->transform.position();
    bench::PrintFrames("among_them", bench::Frames(frame, 60 * 5));
    std::printf("RESULT creature_moved_m=%.2f player_at=(%.1f, %.1f)\n", glm::distance(before, one->transform.position()),
                player->transform.position().x, player->transform.position().z);
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads (p95)\n");
    return failures ? 1 : 0;
}
