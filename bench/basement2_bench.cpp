// The second basement "6Basement2": how long the scene takes to load (its level, the cut
// scenes' rigs, the ghosts and Carl, the HUD, the stores and the nav mesh), and the frame
// with every figure of its story shown, the cable sparking and the generator running, in
// the gasoline room, the corridor and on the dark side: headless, and (with --render)
// rendered at 1280x720, low, medium and high on 2 threads and high on Mesa's default threads.
//
//   build/bench/basement2_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/basement2_bench --render [--fixed]
//
// Goals: the load within 100 ms, a headless frame within 0.3 ms; rendered, high within
// 16.7 ms and low within 33 ms (p95).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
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
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"

using namespace nl;
using nl::bench::FrameFigures;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

// Runs a frame of the game (and, rendering, draws it); the time of what is measured.
using FrameFn = std::function<double()>;

std::vector<double> Frames(const FrameFn& frame, int n) {
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) ms.push_back(frame());
    return ms;
}

// Loads the second basement five times (the load times), lets the start windows and the
// loading screen pass, then shows what the story shows at its busiest: the four ghosts,
// Carl behind door 2, the sparking cable and the running generator. Null on a scene that
// lacks them.
GameObject* Stage(Engine& engine, const FrameFn& frame, std::vector<double>* loads) {
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf("6Basement2"));
        if (loads) loads->push_back(Ms(Clock::now() - t0));
    }
    Frames(frame, 60 * 9);  // past the stores' start windows to the loading screen's continue
    Scene& s = *engine.scene();
    if (GameObject* go = s.Find("ClicktoContineButton"))
        if (auto* b = go->GetComponent<Button>()) b->Click();
    Frames(frame, 60 * 14);  // he wakes and stands up
    int shown = 0;
    for (const char* name : {"Ghost0", "Ghost1", "Ghost2", "Ghost3", "Carl", "GeneratorTurnOnSound", "Flashlight"})
        if (GameObject* o = s.Find(name)) o->SetActive(true), ++shown;
    if (GameObject* cable = s.Find("FlashAnim"); cable && cable->GetComponent<Animator>())
        cable->GetComponent<Animator>()->SetBool("flash", true), ++shown;
    GameObject* player = s.Find("Player");
    if (shown != 8 || !player) {
        std::fprintf(stderr, "basement2_bench: the scene lacks its figures, its cable or its player\n");
        return nullptr;
    }
    return player;
}

// Body centres: the wake-up spot in the gasoline room, the corridor by door 2, the dark
// side by the vent's mouth (two ghosts and the sparks in view).
constexpr glm::vec3 kGasolineRoom{-860.0f, 1.77f, 13.0f};
constexpr glm::vec3 kCorridor{-868.0f, 1.77f, 20.0f};
constexpr glm::vec3 kDarkSide{-871.237f, 2.541f, 40.211f};
const std::pair<const char*, glm::vec3> kPlaces[] = {
    {"gasoline_room", kGasolineRoom}, {"corridor", kCorridor}, {"dark_side", kDarkSide}};

int Rendered(const char* preset) {
    Renderer renderer;
    auto window = nl::bench::OpenWindow(renderer, "basement2_bench");
    if (!window) return 1;
    SdlPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-basement2-bench-render";
    engine.settings.OpenFresh(dir.string());
    engine.settings.SetInt("h", 0);
    engine.settings.SetInt("gl", nl::bench::GraphicsLevel(preset));
    RegisterGameScenes(engine.scenes);
    engine.input.screenSize = glm::vec2(1280, 720);
    InputMapper input;
    FrameFn frame = [&] {
        engine.Frame(1.0 / 60.0);
        window->Poll(input);
        glm::ivec2 size = window->drawableSize();
        auto t0 = Clock::now();
        renderer.Render(engine, size.x, size.y);
        window->Swap();
        glFinish();
        const double ms = Ms(Clock::now() - t0);
        renderer.governor().Report(ms);
        return ms;
    };
    GameObject* player = Stage(engine, frame, nullptr);
    if (!player) return 1;
    const char* threads = std::getenv("LP_NUM_THREADS");
    for (auto [name, at] : kPlaces) {
        player->transform.localPosition = at;
        Frames(frame, 60);  // the governor settles
        std::vector<double> ms = Frames(frame, 60 * 8);
        std::printf("RESULT rendered %s preset=%s threads=%s %s scale=%.2f\n", name,
                    preset, threads ? threads : "default", FrameFigures(ms).c_str(),
                    renderer.stats().scale);
        const RenderStats& st = renderer.stats();
        std::printf("RESULT rendered %s visible=%d culled=%d draws=%d lights=%d internal=%dx%d\n", name,
                    st.scene.visibleObjects, st.scene.culledObjects, st.scene.drawCalls, st.scene.lights, st.renderWidth,
                    st.renderHeight);
    }
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    if (argc > 2 && !std::strcmp(argv[1], "--preset")) return Rendered(argv[2]);
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-basement2-bench";
    engine.settings.OpenFresh(dir.string());
    engine.settings.SetInt("h", 0);
    RegisterGameScenes(engine.scenes);
    Clips::MakeInBackground();
    FrameFn frame = [&] {
        auto t0 = Clock::now();
        engine.Frame(1.0 / 60.0);
        return Ms(Clock::now() - t0);
    };
    std::vector<double> loads;
    GameObject* player = Stage(engine, frame, &loads);
    std::printf("RESULT load_first_ms=%.1f load_mean_ms=%.1f (of %zu loads)\n", loads[0], Mean(loads), loads.size());
    if (!player) return 1;
    GameObject* panel = engine.scene()->Find("LoadingPanelGO");
    std::printf("RESULT covered=%d time_scale=%.1f game_time_s=%.1f\n", panel && panel->activeInHierarchy() ? 1 : 0,
                engine.time.timeScale, engine.time.time);
    for (auto [name, at] : kPlaces) {
        player->transform.localPosition = at;
        Frames(frame, 60);
        bench::PrintFrames(name, Frames(frame, 60 * 8));
    }
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads (p95)\n");
    return failures ? 1 : 0;
}
