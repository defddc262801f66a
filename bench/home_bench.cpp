// The cost of the home chapter "1Home": how long the scene takes to load (the house, the
// HUD, the stores and the nav mesh), and the frame time through the chapter's plays run
// by the play runner: plays/home_story.play (the opening, walking from zone to zone, the
// cut scenes, the call, out through the front door) and plays/home_unanswered.play (the
// phone left ringing into the ending at home).
//
//   build/bench/home_bench                   headless: load ms and us per frame
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/home_bench --render [--shots DIR]
//                                            also the rendered frame time at 1280x720,
//                                            and a picture after every walk, press and wait
//
// Goals: a headless frame within 0.3 ms on average, the load within 100 ms, a rendered
// frame within 16.7 ms.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchStats.h"
#include "app/PlayScript.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {




// Runs the game's frames, timing each, and draws them when there is a window.
class Timer {
public:
    Timer(Engine& e, Renderer* r, SdlWindow* w, std::string shots) : engine(e), renderer(r), window(w), shots_(std::move(shots)) {}

    void Frame() {
        auto t0 = Clock::now();
        engine.Frame(1.0 / 60.0);
        frameMs.push_back(Ms(Clock::now() - t0));
        if (!renderer) return;
        glm::ivec2 size = window->drawableSize();
        InputMapper ignored;
        window->Poll(ignored);
        auto r0 = Clock::now();
        renderer->Render(engine, size.x, size.y);
        glFinish();
        renderMs.push_back(Ms(Clock::now() - r0));
        if (!pendingShot_.empty()) {
            std::vector<uint8_t> px;
            std::string error;
            std::string file = shots_ + "/" + pendingShot_ + ".png";
            if (!renderer->ReadPixels(size.x, size.y, &px) || !WritePng(file, size.x, size.y, px, &error))
                std::fprintf(stderr, "home_bench: cannot write %s %s\n", file.c_str(), error.c_str());
            pendingShot_.clear();
        }
        window->Swap();
    }
    // A picture of the next frame, when pictures were asked for: after every move of the
    // play, named by its line.
    void After(const PlayCommand& c) {
        if (!renderer || shots_.empty()) return;
        if (c.verb != "walk" && c.verb != "press" && c.verb != "wait") return;
        char name[96];
        std::snprintf(name, sizeof name, "%s-%03d-%s-%s", route.c_str(), c.line, c.verb.c_str(),
                      c.args.empty() ? "" : c.args[0].c_str());
        pendingShot_ = name;
        Frame();
    }

    Engine& engine;
    Renderer* renderer;
    SdlWindow* window;
    std::string route;
    std::vector<double> frameMs, renderMs;

private:
    std::string shots_;
    std::string pendingShot_;
};

}  // namespace

int main(int argc, char** argv) {
    bool render = false;
    std::string shots;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--render")) render = true;
        else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) shots = argv[++i], render = true;
        else {
            std::fprintf(stderr, "usage: home_bench [--render] [--shots DIR]\n");
            return 2;
        }
    }
    if (!shots.empty()) std::filesystem::create_directories(shots);

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Renderer> renderer;
    if (render) {
        SdlWindow::Config cfg;
        cfg.width = 1280;
        cfg.height = 720;
        cfg.vsync = false;
        std::string error;
        window = SdlWindow::Open(cfg, &error);
        renderer = std::make_unique<Renderer>();
        if (!window || !renderer->Init(&SdlWindow::GetProcAddress, window->desktopGl(), &error)) {
            std::fprintf(stderr, "home_bench: no window to render in: %s\n", error.c_str());
            return 1;
        }
    }

    // The game plays on the headless platform even when its frames are drawn in the
    // window: the routes' checks read what it recorded (the phone's ending opens a web
    // address, which a desktop would hand to the browser), and the window is polled here.
    HeadlessPlatform platform;
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-home-bench";
    std::filesystem::remove_all(dir);

    // The chapter's sounds are made in code the first time they are asked for; that is
    // timed on its own. Then the loads: the first one also makes the shared meshes; the
    // others are what every later visit costs.
    SoundRecipes::Install();
    auto c0 = Clock::now();
    for (const char* clip : {"drone", "toilet_flush", "phone_ring", "phone_busy", "water_tap", "kettle", "door_open",
                             "door_close", "step_asphalt", "step_water", "step_tile", "heartbeat", "achievement", "click"})
        Clips::Get(clip);
    const double clipsMs = Ms(Clock::now() - c0);
    std::vector<double> loads;
    double firstLoad = 0;
    long navPolys = 0;
    {
        Engine engine(platform);
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        int home = engine.scenes.BuildIndexOf("1Home");
        for (int i = 0; i < 8; ++i) {
            auto t0 = Clock::now();
            engine.scenes.LoadNow(home);
            double ms = Ms(Clock::now() - t0);
            if (i == 0) firstLoad = ms;
            else loads.push_back(ms);
            navPolys = engine.scene()->System<NavSystem>().polygonCount();
            engine.scenes.LoadNow(engine.scenes.BuildIndexOf("0menu"));
        }
        engine.Shutdown();
    }

    // The routes are the plays themselves: the story through the front door, and the
    // phone left ringing into the ending at home.
    const char* routes[] = {"home_story", "home_unanswered"};
    bool routeOk[2] = {false, false};
    std::vector<double> frames, rendered;
    for (int route = 0; route < 2; ++route) {
        PlayScript script;
        std::string error;
        if (!script.LoadFile(std::string(NL_PLAYS_DIR) + "/" + routes[route] + ".play", &error)) {
            std::fprintf(stderr, "home_bench: %s\n", error.c_str());
            return 1;
        }
        Engine engine(platform);
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        Timer timer(engine, renderer.get(), window.get(), shots);
        timer.route = routes[route];
        PlayRunner runner(Options{});
        runner.Attach(engine, platform, [&] { timer.Frame(); }, nullptr);
        runner.afterCommand = [&](const PlayCommand& c) { timer.After(c); };
        routeOk[route] = runner.Run(script) == 0;
        frames.insert(frames.end(), timer.frameMs.begin(), timer.frameMs.end());
        rendered.insert(rendered.end(), timer.renderMs.begin(), timer.renderMs.end());
        engine.Shutdown();
    }
    const bool storyOk = routeOk[0], endingOk = routeOk[1];
    std::filesystem::remove_all(dir);

    // The frames that load a scene are the load's cost, not the chapter's.
    std::vector<double> steady;
    for (double ms : frames)
        if (ms < 20.0) steady.push_back(ms);
    std::printf("home_bench: \"1Home\" played through twice (front door; phone left ringing)%s\n",
                storyOk && endingOk ? "" : "  -- A ROUTE DID NOT FINISH");
    std::printf("RESULT load_ms median=%.2f max=%.2f first=%.2f navmesh_polygons=%ld sounds_made_once_ms=%.1f\n",
                Percentile(loads, 0.5), Percentile(loads, 1.0), firstLoad, navPolys, clipsMs);
    std::printf("RESULT frame_us mean=%.1f p50=%.1f p95=%.1f max=%.1f frames=%zu\n", Mean(steady) * 1000,
                Percentile(steady, 0.5) * 1000, Percentile(steady, 0.95) * 1000, Percentile(steady, 1.0) * 1000,
                steady.size());
    if (!rendered.empty())
        std::printf("RESULT render_ms_1280x720 mean=%.2f p50=%.2f p95=%.2f max=%.2f (%s)\n", Mean(rendered),
                    Percentile(rendered, 0.5), Percentile(rendered, 0.95), Percentile(rendered, 1.0),
                    renderer->glVersion().c_str());
    std::printf("goals: frame mean within 300 us, load within 100 ms%s\n",
                rendered.empty() ? "" : ", rendered frame within 16.7 ms");
    return storyOk && endingOk ? 0 : 1;
}
