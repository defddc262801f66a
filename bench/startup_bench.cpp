// The window's start-up: from the fork of a fresh process to the first drawn frame of the
// main menu "0menu", split where the time goes (the process and its libraries up to main,
// the sound workers, the window and its GL context, the renderer's shaders and fonts,
// the sound device, the engine with its stored settings and scenes, the menu's load, the
// first frame drawn and shown), the steps the game's window loop takes in that order.
// Every run is a fresh process, so nothing is warm but the system's file cache.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/startup_bench [runs]
//
// Goal: the first drawn menu frame within 150 ms of the start.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchStats.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;

namespace {

double MonotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

const char* kPhases[] = {"to_main", "sound_workers", "window", "gl", "scene_shaders", "post_shaders", "fonts",
                         "ui", "audio", "engine_settings_scenes", "menu_load", "first_frame", "total"};
constexpr int kPhaseCount = int(sizeof kPhases / sizeof kPhases[0]);

// One start, timed from `forkedAt` (the parent's clock when it forked): prints the phases.
int Child(double forkedAt) {
    double last = forkedAt;
    std::vector<double> ms;
    auto lap = [&] {
        const double now = MonotonicMs();
        ms.push_back(now - last);
        last = now;
    };
    lap();
    SoundRecipes::Install();
    Clips::MakeInBackground();
    lap();
    SdlWindow::Config config;
    config.width = 1280;
    config.height = 720;
    std::string error;
    auto window = SdlWindow::Open(config, &error);
    if (!window) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        return 1;
    }
    lap();
    Renderer renderer;
    if (!renderer.Init(&SdlWindow::GetProcAddress, window->desktopGl(), &error)) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        return 1;
    }
    const Renderer::InitTimes& it = renderer.initTimes();
    ms.insert(ms.end(), {it.gl, it.scene, it.post, it.fonts, it.ui});
    last = MonotonicMs();
    AudioMixer mixer;
    mixer.Install();
    SdlAudioDevice audio(mixer);
    audio.Open();
    lap();
    SdlPlatform platform;
    Engine engine(platform);
    engine.settings.OpenFresh((std::filesystem::temp_directory_path() / "nightlatch-startup-bench").string());
    RegisterGameScenes(engine.scenes);
    lap();
    engine.scenes.LoadNow(0);
    lap();
    InputMapper input;
    window->Poll(input);
    engine.Frame(1.0 / 60.0);
    glm::ivec2 size = window->drawableSize();
    renderer.Render(engine, size.x, size.y);
    window->Swap();
    glFinish();
    lap();
    ms.push_back(last - forkedAt);
    for (size_t i = 0; i < ms.size(); ++i) std::printf("%s%.2f", i ? " " : "", ms[i]);
    std::printf("\n");
    std::fflush(stdout);
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && !std::strcmp(argv[1], "--child")) return Child(std::atof(argv[2]));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    std::vector<std::vector<double>> phases(kPhaseCount);
    for (int r = 0; r < runs; ++r) {
        int fd[2];
        if (pipe(fd) != 0) return 1;
        std::fflush(stdout);
        char at[64];
        std::snprintf(at, sizeof at, "%.4f", MonotonicMs());
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fd[1], 1);
            close(fd[0]);
            execl("/proc/self/exe", argv[0], "--child", at, (char*)nullptr);
            _exit(127);
        }
        close(fd[1]);
        std::string out;
        char buf[512];
        ssize_t n;
        while ((n = read(fd[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
        close(fd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        // The child's own lines (the log) come before its figures: the last line counts.
        const size_t start = out.find_last_of('\n', out.size() >= 2 ? out.size() - 2 : 0);
        const std::string line = start == std::string::npos ? out : out.substr(start + 1);
        std::vector<double> v;
        const char* p = line.c_str();
        char* end = nullptr;
        for (double x = std::strtod(p, &end); end != p; x = std::strtod(p, &end)) v.push_back(x), p = end;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || int(v.size()) != kPhaseCount) {
            std::fprintf(stderr, "startup_bench: run %d failed\n", r);
            return 1;
        }
        for (int i = 0; i < kPhaseCount; ++i) phases[size_t(i)].push_back(v[size_t(i)]);
    }
    std::printf("startup_bench: %d fresh starts to the first drawn menu frame at 1280x720 (medians, ms)\nRESULT", runs);
    for (int i = 0; i < kPhaseCount; ++i) std::printf(" %s=%.1f", kPhases[i], nl::bench::Percentile(phases[size_t(i)], 0.5));
    std::printf("\nRESULT total min=%.1f max=%.1f\n", nl::bench::Percentile(phases.back(), 0.0),
                nl::bench::Percentile(phases.back(), 1.0));
    std::printf("goal: the first drawn menu frame within 150 ms\n");
    return 0;
}
