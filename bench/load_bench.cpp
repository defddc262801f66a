// A fresh process straight into the home chapter "1Home", as the game starts it: the
// scenes registered, the sound worker started, then the chapter loaded. Prints what the
// load took and how much of it went on making sounds on the loading thread; run it a few
// times (every run is a fresh process, so nothing is warm).
//
//   build/bench/load_bench [--no-worker]
//
// Goal: the first chapter load well under 100 ms.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Platform.h"
#include "game/GameScenes.h"

using namespace nl;

int main(int argc, char** argv) {
    const bool worker = !(argc > 1 && !std::strcmp(argv[1], "--no-worker"));
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-load-bench";
    engine.settings.OpenFresh(dir.string());
    RegisterGameScenes(engine.scenes);
    if (worker) Clips::MakeInBackground();
    const auto t1 = Clock::now();
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf("1Home"));
    const auto t2 = Clock::now();
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::printf("RESULT first_load_ms=%.1f sounds_on_loader_ms=%.1f start_ms=%.1f worker=%d\n", ms(t2 - t1),
                Clips::MakingMsOnCallers(), ms(t1 - t0), worker ? 1 : 0);
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}
