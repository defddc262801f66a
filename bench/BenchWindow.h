#pragma once
// What the benches that render share: the 1280x720 window without vsync and its renderer,
// and running the two rendered cases each in a child process of its own (high on Mesa's
// default threads, low on 2), as `argv0 --preset NAME [--fixed]`.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"

namespace nl::bench {

// Null (with the reason on stderr, under the bench's name) when there is no window.
inline std::unique_ptr<SdlWindow> OpenWindow(Renderer& renderer, const char* bench) {
    SdlWindow::Config cfg;
    cfg.width = 1280;
    cfg.height = 720;
    cfg.vsync = false;
    std::string error;
    auto window = SdlWindow::Open(cfg, &error);
    if (!window || !renderer.Init(&SdlWindow::GetProcAddress, window->desktopGl(), &error)) {
        std::fprintf(stderr, "%s: no window to render in: %s\n", bench, error.c_str());
        return nullptr;
    }
    return window;
}

// The game's scenes on a fresh data folder of the bench's own, at the preset's graphics
// level (high: 2, low: 0), for a 1280x720 screen.
inline void PrepareGame(Engine& engine, const char* bench, bool high) {
    engine.settings.OpenFresh((std::filesystem::temp_directory_path() / ("nightlatch-" + std::string(bench))).string());
    engine.settings.SetInt("gl", high ? 2 : 0);
    RegisterGameScenes(engine.scenes);
    engine.input.screenSize = glm::vec2(1280, 720);
}

// One rendered frame as the window loop draws it (events, draw, swap, finish), its
// milliseconds reported to the governor and returned.
inline double RenderFrame(Engine& engine, Renderer& renderer, SdlWindow& window) {
    InputMapper input;
    window.Poll(input);
    glm::ivec2 size = window.drawableSize();
    auto t0 = std::chrono::steady_clock::now();
    renderer.Render(engine, size.x, size.y);
    window.Swap();
    glFinish();
    const double ms = Ms(std::chrono::steady_clock::now() - t0);
    renderer.governor().Report(ms);
    return ms;
}

// The number of rendered cases that failed.
inline int RunRenderedPresets(const char* argv0, bool fixed) {
    int failures = 0;
    for (auto [p, threads] : {std::pair{"high", ""}, std::pair{"low", "2"}}) {
        std::fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            if (*threads) setenv("LP_NUM_THREADS", threads, 1);
            else unsetenv("LP_NUM_THREADS");
            execl("/proc/self/exe", argv0, "--preset", p, fixed ? "--fixed" : nullptr, (char*)nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
    }
    return failures;
}

}  // namespace nl::bench
