// Prints the headless cost of a frame of the menu scene and of one stored-settings flush.
//   menu_bench [frames]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/GameScenes.h"

using Clock = std::chrono::steady_clock;

// Takes its vector by value, so the sort leaves the caller's samples in run order. The vector must
// not be empty. An even count gives the upper of the two middle values: for 50 samples that is
// index 25, the 26th smallest.
static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::atoi(argv[1]) : 6000;
    std::string dir = (std::filesystem::temp_directory_path() / "nl-menu-bench").string();
    std::filesystem::remove_all(dir);

    nl::HeadlessPlatform platform;
    nl::Engine engine(platform);
    engine.settings.Open(dir);
    nl::RegisterGameScenes(engine.scenes);
    engine.scenes.LoadNow(0);
    for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);  // past the menu's start routines

    std::vector<double> runs;
    for (int r = 0; r < 5; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / 60);
        // Each entry is one run's average per frame, so a single slow frame is spread over its
        // run, and the median of the five then sets aside a disturbed run.
        runs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / frames);
    }
    std::printf("menu scene \"%s\": %zu objects, %.2f us per frame (median of 5 runs of %d frames)\n",
                engine.scene()->name().c_str(), engine.scene()->Objects().size(), Median(runs), frames);

    // One flush of a store the size of a late-game save (every key of the game, about 400).
    for (int k = 0; k < 400; ++k) engine.settings.SetInt("key" + std::to_string(k), k);
    std::vector<double> flushes;
    for (int i = 0; i < 50; ++i) {
        // The value differs each round (1000 to 1049), so the store has changed since the last
        // flush. It is set before the clock starts, which leaves only the flush in the timing.
        engine.settings.SetInt("key0", i + 1000);
        auto t0 = Clock::now();
        engine.settings.Flush();
        flushes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    std::printf("stored-settings flush of %zu keys (write, fsync, rename, fsync folder): %.1f us median of 50\n",
                engine.settings.size(), Median(flushes));
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux gives ru_maxrss in KiB, so 51200 prints as 50.0 MiB. It is the peak of the whole
    // process, the flush test included.
    std::printf("peak memory: %.1f MiB\n", ru.ru_maxrss / 1024.0);
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
