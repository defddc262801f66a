#pragma once
// What the benches that render share: the 1280x720 window without vsync and its renderer,
// running the rendered cases each in a child process of its own (low, medium and high on
// 2 threads, high also on Mesa's default threads), as `argv0 --preset NAME [--fixed]`, and
// a chapter's rendered case: the game drawn while the player stands at a few spots.
// Every bench takes --fixed (the resolution governor off: every frame at the preset's top
// resolution) and --shot FILE (a PNG of the 300th rendered frame) anywhere among its
// arguments.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"

namespace nl::bench {

// --fixed: the resolution governor off.
inline bool& FixedResolution() {
    static bool fixed = false;
    return fixed;
}
// --shot FILE: a PNG of the 300th rendered frame.
inline std::string& ShotFile() {
    static std::string file;
    return file;
}
// Takes --fixed and --shot FILE out of the arguments (wherever they stand) into
// FixedResolution() and ShotFile().
inline void TakeFixedFlag(int& argc, char** argv) {
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--fixed")) FixedResolution() = true;
        else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) ShotFile() = argv[++i];
        else argv[out++] = argv[i];
    }
    argc = out;
    argv[argc] = nullptr;
}

// The stored graphics level of a preset: low 0, medium 1, high 2.
inline int GraphicsLevel(const char* preset) {
    return !std::strcmp(preset, "high") ? 2 : !std::strcmp(preset, "medium") ? 1 : 0;
}

inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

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
    renderer.governor().enabled = !FixedResolution();
    return window;
}

// The game's scenes on a fresh data folder of the bench's own, at a graphics level
// (GraphicsLevel), for a 1280x720 screen.
inline void PrepareGame(Engine& engine, const char* bench, int graphicsLevel) {
    engine.settings.OpenFresh((std::filesystem::temp_directory_path() / ("nightlatch-" + std::string(bench))).string());
    engine.settings.SetInt("gl", graphicsLevel);
    RegisterGameScenes(engine.scenes);
    engine.input.screenSize = glm::vec2(1280, 720);
}

// One rendered frame as the window loop draws it (events, draw, swap, finish), its
// milliseconds reported to the governor and returned (its CPU kept in CpuOfFrame).
inline double RenderFrame(Engine& engine, Renderer& renderer, SdlWindow& window) {
    InputMapper input;
    window.Poll(input);
    glm::ivec2 size = window.drawableSize();
    auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuMs();
    renderer.Render(engine, size.x, size.y);
    static int frames = 0;
    if (++frames == 300 && !ShotFile().empty()) {
        std::vector<uint8_t> px;
        std::string error;
        if (!renderer.ReadPixels(size.x, size.y, &px) || !WritePng(ShotFile(), size.x, size.y, px, &error))
            std::fprintf(stderr, "cannot write %s %s\n", ShotFile().c_str(), error.c_str());
    }
    window.Swap();
    glFinish();
    const double ms = Ms(std::chrono::steady_clock::now() - t0);
    CpuOfFrame()[ms] = CpuMs() - c0;
    renderer.governor().Report(ms);
    return ms;
}

// The number of rendered cases that failed.
inline int RunRenderedPresets(const char* argv0, bool fixed) {
    int failures = 0;
    fixed = fixed || FixedResolution();
    for (auto [p, threads] : {std::pair{"low", "2"}, std::pair{"medium", "2"}, std::pair{"high", "2"}, std::pair{"high", ""}}) {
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

// Runs a frame of the game (and, rendering, draws it); the time of what is measured.
using FrameFn = std::function<double()>;

inline std::vector<double> Frames(const FrameFn& frame, int n) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) ms.push_back(frame());
    return ms;
}

struct RenderedSpot {
    const char* name;
    glm::vec3 at;  // the player's body
};
// Stores what the case needs, loads the chapter and runs it up to the moment measured,
// with `frame`; returns the player (null, said on stderr, when the scene lacks what the case needs).
using StageFn = std::function<GameObject*(Engine&, const FrameFn& frame)>;

// A chapter's rendered case at `preset` ("low", "medium" or "high"): staged, then at each spot 60
// frames for the renderer's governor to settle and 8 s of frames timed, printed with what
// was drawn. Nonzero when it could not run.
inline int RenderChapter(const char* preset, const char* bench, const StageFn& stage,
                         std::initializer_list<RenderedSpot> spots) {
    Renderer renderer;
    auto window = OpenWindow(renderer, bench);
    if (!window) return 1;
    SdlPlatform platform;
    Engine engine(platform);
    PrepareGame(engine, (std::string(bench) + "-render").c_str(), GraphicsLevel(preset));
    FrameFn frame = [&] {
        engine.Frame(1.0 / 60.0);
        return RenderFrame(engine, renderer, *window);
    };
    GameObject* player = stage(engine, frame);
    if (!player) return 1;
    const char* threads = std::getenv("LP_NUM_THREADS");
    for (const RenderedSpot& spot : spots) {
        player->transform.localPosition = spot.at;
        Frames(frame, 60);
        std::vector<double> ms = Frames(frame, 60 * 8);
        std::printf("RESULT rendered %s preset=%s threads=%s %s scale=%.2f\n",
                    spot.name, preset, threads ? threads : "default", FrameFigures(ms).c_str(), renderer.stats().scale);
        const RenderStats& st = renderer.stats();
        std::printf("RESULT rendered %s visible=%d culled=%d draws=%d lights=%d baked=%d baked_lamps=%d internal=%dx%d\n",
                    spot.name, st.scene.visibleObjects, st.scene.culledObjects, st.scene.drawCalls, st.scene.lights,
                    st.scene.bakedObjects, st.scene.bakedLamps, st.renderWidth, st.renderHeight);
    }
    engine.Shutdown();
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("nightlatch-" + std::string(bench) + "-render"));
    return 0;
}

}  // namespace nl::bench
