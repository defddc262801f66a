// The basement "5Basement": how long the scene takes to load (its level, the cell
// computer, the creatures, the HUD, the stores and the nav mesh), and the headless frame
// once the five cells have let their creatures out, with the player at the computer and
// then in the middle cell among them (they come for him there).
//
//   build/bench/basement_bench
//
// Goals: the load within 100 ms, a headless frame within 0.3 ms.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bench/BenchStats.h"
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

int main() {
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-basement-bench";
    engine.settings.OpenFresh(dir.string());
    engine.settings.SetInt("h", 0);
    RegisterGameScenes(engine.scenes);
    Clips::MakeInBackground();
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("5Basement"));
        loads.push_back(Ms(Clock::now() - t0));
    }
    std::printf("RESULT load_first_ms=%.1f load_mean_ms=%.1f (of %zu loads)\n", loads[0], Mean(loads), loads.size());

    bench::TimeFrames(engine, 60 * 9);  // past the stores' start windows and the loading screen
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
        return 1;
    }
    player->transform.localPosition = {-875.57f, 0.364f, -17.5f};  // at the computer
    bench::TimeFrames(engine, 60);
    bench::PrintFrames("at_computer", bench::TimeFrames(engine, 60 * 10));
    player->transform.localPosition = {-857.0f, 0.364f, -5.5f};  // in the middle cell, among them
    bench::TimeFrames(engine, 30);
    GameObject* one = s.Find("Cell303Creature");
    const glm::vec3 before = one->transform.position();
    bench::PrintFrames("among_them", bench::TimeFrames(engine, 60 * 5));
    std::printf("RESULT creature_moved_m=%.2f player_at=(%.1f, %.1f)\n", glm::distance(before, one->transform.position()),
                player->transform.position().x, player->transform.position().z);
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
