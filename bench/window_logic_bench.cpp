// The game's logic (one engine frame: input, physics, behaviours, routines, sound) timed
// on its own, in the home after its opening, headless and between the frames a window
// draws, to see what the window adds to it:
//
//   build/bench/window_logic_bench           headless only: no mixer, then the silent mixer
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/window_logic_bench --window
//                                            also in a 1280x720 window, drawn each frame
//
// Each case prints the mean, median, p95 and max of the wall time and the thread's CPU
// time of a frame. Goal: the window's logic within a few microseconds of headless.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using nl::bench::Mean;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) * 1e-3;
}

struct Case {
    const char* name;
    bool mixer;   // the silent mixer on the frame clock (headless plays, a window with no sound card)
    bool window;  // the window's events polled and its frame swapped between frames
    bool draw;    // the scene drawn before each swap
    bool evict = false;  // the caches swept between frames (64 MB written), as drawing does
};

// Loads the home, lets its opening pass, then times `frames` frames.
void Run(const Case& c, Platform& platform, Renderer* renderer, SdlWindow* window, int frames, const std::string& only) {
    if (!only.empty() && only != c.name) return;
    AudioMixer mixer;
    if (c.mixer) {
        mixer.SetFrameClock(true);
        mixer.Install();
    }
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-window-logic-bench";
    std::filesystem::remove_all(dir);
    {
        Engine engine(platform);
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("1Home"));
        InputMapper input;
        std::vector<double> wall, cpu;
        for (int i = -180; i < frames; ++i) {
            if (window) {
                window->Poll(input);
                input.Apply(engine.input);
            }
            const auto t0 = Clock::now();
            const double c0 = ThreadCpuUs();
            engine.Frame(1.0 / 60.0);
            const double us = 1e3 * bench::Ms(Clock::now() - t0), cu = ThreadCpuUs() - c0;
            if (i >= 0) wall.push_back(us), cpu.push_back(cu);
            if (c.evict) {
                static std::vector<char> sweep(64 << 20);
                for (size_t k = 0; k < sweep.size(); k += 64) sweep[k] = char(k + size_t(i));
            }
            if (window) {
                glm::ivec2 size = window->drawableSize();
                if (c.draw) renderer->Render(engine, size.x, size.y);
                window->Swap();
            }
        }
        std::printf("RESULT logic_us case=%s mean=%.1f p50=%.1f p95=%.1f max=%.1f cpu_mean=%.1f cpu_p50=%.1f frames=%d\n",
                    c.name, Mean(wall), Percentile(wall, 0.5), Percentile(wall, 0.95), Percentile(wall, 1.0), Mean(cpu),
                    Percentile(cpu, 0.5), frames);
        engine.Shutdown();
    }
    if (c.mixer) mixer.Uninstall();
    std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
    bool withWindow = false;
    int frames = 1200;
    std::string only;  // one case by its name
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window")) withWindow = true;
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(60, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = argv[++i];
        else {
            std::fprintf(stderr, "usage: window_logic_bench [--window] [--frames N] [--only CASE]\n");
            return 2;
        }
    }
    SoundRecipes::Install();
    Clips::MakeInBackground();
    HeadlessPlatform headless;
    for (const Case& c : {Case{"headless", false, false, false}, Case{"headless_mixer", true, false, false},
                          Case{"headless_mixer_swept", true, false, false, true}})
        Run(c, headless, nullptr, nullptr, frames, only);
    if (!withWindow) return 0;
    Renderer renderer;
    auto window = bench::OpenWindow(renderer, "window_logic_bench");
    if (!window) return 1;
    SdlPlatform sdl;
    for (const Case& c : {Case{"window_undrawn", true, true, false}, Case{"window", false, true, true},
                          Case{"window_mixer", true, true, true}})
        Run(c, sdl, &renderer, window.get(), frames, only);
    Run(Case{"window_headless_platform", true, true, true}, headless, &renderer, window.get(), frames, only);
    return 0;
}
