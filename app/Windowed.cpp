#include "app/Windowed.h"

#include "app/PlayDriver.h"
#include "app/PlayScript.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/HouseAdProvider.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/BrowserPage.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/GameScenes.h"
#include "game/prefabs/ControlsCard.h"
#include "game/sounds/SoundRecipes.h"

namespace nl {

namespace {

// Stored setting: 1 (default) lets the resolution governor lower the internal resolution
// to hold 60 frames a second, 0 keeps every graphics level at its own resolution.
constexpr const char* kGovernorKey = "autores";

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

std::vector<std::string> DebugLines(Engine& engine, Renderer& renderer, double frameMs, double logicUs, double logicCpuUs) {
    const RenderStats& r = renderer.stats();
    char buf[256];
    std::vector<std::string> out;
    if (r.hadCamera)
        std::snprintf(buf, sizeof buf, "%.1f ms a frame (work, not waiting)   quality %d%s   internal %dx%d", frameMs,
                      engine.qualityLevel, r.quality.ambientOcclusion ? " + occlusion" : "", r.renderWidth, r.renderHeight);
    else
        std::snprintf(buf, sizeof buf, "%.1f ms a frame (work, not waiting)   no camera: UI only", frameMs);
    out.push_back(buf);
    const ResolutionGovernor& g = renderer.governor();
    if (!r.hadCamera)
        std::snprintf(buf, sizeof buf, "logic %.0f us (%.0f us CPU)", logicUs, logicCpuUs);
    else if (g.enabled)
        std::snprintf(buf, sizeof buf, "scale %.2f (governor %.2f to %.2f)   logic %.0f us (%.0f us CPU)", r.scale,
                      g.minScale(), g.maxScale(), logicUs, logicCpuUs);
    else
        std::snprintf(buf, sizeof buf, "scale %.2f (governor off: %s)   logic %.0f us (%.0f us CPU)", r.scale,
                      engine.settings.GetInt(kGovernorKey, 1) == 0 ? "\"autores\" is 0" : "scripted frames", logicUs,
                      logicCpuUs);
    out.push_back(buf);
    std::snprintf(buf, sizeof buf, "objects drawn %d, culled %d, lights %d, draw calls %d, UI glyphs %d",
                  r.scene.visibleObjects, r.scene.culledObjects, r.scene.lights, r.scene.drawCalls, r.ui.glyphs);
    out.push_back(buf);
    if (Scene* s = engine.scene()) {
        auto routines = s->scheduler().List();
        out.push_back("scene \"" + s->name() + "\", time scale " + std::to_string(engine.time.timeScale).substr(0, 4) +
                      ", " + std::to_string(routines.size()) + " routines");
        for (size_t i = 0; i < routines.size() && i < 16; ++i) {
            const auto& rt = routines[i];
            std::string owner = rt.owner && rt.owner->gameObject ? rt.owner->gameObject->name : "?";
            if (rt.wait == WaitKind::Seconds)
                std::snprintf(buf, sizeof buf, "  %s on %s, %.2f s left", rt.name.c_str(), owner.c_str(),
                              rt.wakeAt - engine.time.time);
            else
                std::snprintf(buf, sizeof buf, "  %s on %s", rt.name.c_str(), owner.c_str());
            out.push_back(buf);
        }
    }
    return out;
}

}  // namespace

int RunWindowed(const Options& o, const WindowHooks& hooks) {
    // The sounds are made on workers from now on, while the window and the renderer
    // start: the first scene takes what is ready and makes what it still needs itself.
    SoundRecipes::Install();
    // A page runs one thread: there the scenes make their sounds as they load.
    if (!browser::kInBrowser) Clips::MakeInBackground();
    const bool screenshot = !o.screenshotFile.empty();
    // A person at the window: the controls card greets a fresh install.
    ControlsCard::offerOnFirstStart = !screenshot && o.playFile.empty();
    SdlWindow::Config config;
    config.width = o.width;
    config.height = o.height;
    config.fullscreen = o.fullscreen;
    config.vsync = !screenshot;
    std::string error;
    auto window = SdlWindow::Open(config, &error);
    if (!window) {
        std::fprintf(stderr,
                     "nightlatch: %s\n"
                     "nightlatch: to run without a display use --headless (see --help)\n",
                     error.c_str());
        return 1;
    }
    Renderer renderer;
    if (!renderer.Init(&SdlWindow::GetProcAddress, window->desktopGl(), &error)) {
        std::fprintf(stderr, "nightlatch: the renderer can't start: %s\n", error.c_str());
        return 1;
    }
    LogInfo("window: " + window->contextDescription() + " (" + renderer.glVersion() + ")");

    // Sound: the sound card when there is one, else the mixer runs silently on the frames.
    AudioMixer mixer;
    mixer.Install();
    SdlAudioDevice audio(mixer);
    audio.Open();

    SdlPlatform platform;
    Engine engine(platform);
    platform.rewardedAds = std::make_unique<HouseAdProvider>(engine);  // no advertising SDK on the desktop
    if (browser::kInBrowser) {
        // Tabs share the browser's storage and have no file locks: the page says which
        // tab holds the saved progress.
        engine.settings.SetHolderCheck([](const std::string&) { return browser::HoldsSaves(); });
    }
    engine.settings.Open(o.dataDir.empty() ? platform.DefaultDataDir() : o.dataDir, o.fresh);
    // In a page a flush lands in memory; each one is then copied to persistent storage.
    long persisted = -1;
    auto persist = [&] {
        if (!browser::kInBrowser || engine.settings.readOnly() || engine.settings.flushCount() == persisted) return;
        persisted = engine.settings.flushCount();
        browser::Persist();
    };
    if (o.fresh) browser::Persist();
    // A hidden page may never come back, and draws no frames until it does.
    browser::OnHidden([&] {
        engine.settings.Flush();
        persist();
    });
    RegisterGameScenes(engine.scenes);
    if (hooks.registerScenes) hooks.registerScenes(engine.scenes);
    int start = o.startScene.empty() ? 0 : engine.scenes.BuildIndexOf(o.startScene);
    if (start < 0) {
        std::fprintf(stderr, "nightlatch: no scene named \"%s\"\n", o.startScene.c_str());
        return 2;
    }
    {
        const auto t0 = std::chrono::steady_clock::now();
        const double made0 = Clips::MakingMsOnCallers();
        engine.scenes.LoadNow(start);
        char line[160];
        std::snprintf(line, sizeof line, "window: \"%s\" loaded in %.1f ms (%.1f ms of it making sounds)",
                      engine.scene() ? engine.scene()->name().c_str() : "(failed to build)",
                      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(),
                      Clips::MakingMsOnCallers() - made0);
        LogInfo(line);
    }

    InputMapper input;
    bool overlay = false;  // F3: frame figures and live routines
    double frameMs = 0, logicUs = 0, logicCpuUs = 0;
    // Each frame's logic, wall and CPU microseconds, for the line the log gets at the end
    // (an hour's frames at most).
    std::vector<float> logicWall, logicCpu;
    constexpr size_t kLogicSamples = 216000;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool background = false;
    int exitCode = 0;
    // A play script or a screenshot runs on fixed 1/60 s frames, as fast as they render.
    bool fixedStep = screenshot || !o.playFile.empty();
    // The page's tests ask where a button is (to touch it) and what it shows.
    browser::OnQuery([&](const std::string& name) -> std::string {
        nlohmann::json answer;
        Scene* s = engine.scene();
        answer["scene"] = s ? s->name() : "";
        answer["readOnly"] = engine.settings.readOnly();
        answer["time"] = engine.time.unscaledTime;
        answer["timeScale"] = engine.time.timeScale;
        // "key:NAME": the stored value under NAME (null when there is none).
        if (name.rfind("key:", 0) == 0) {
            const std::string key = name.substr(4);
            answer["key"] = engine.settings.HasKey(key) ? nlohmann::json(engine.settings.GetInt(key, 0)) : nlohmann::json();
        }
        if (!s || name.empty() || name.rfind("key:", 0) == 0) return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        PlayDriver finder(engine);
        GameObject* g = finder.Find(name);
        answer["shown"] = g && g->activeInHierarchy();
        if (!g) return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        const glm::vec2 at = s->System<UISystem>().ScreenCenterOf(*g);
        answer["x"] = at.x;
        answer["y"] = at.y;
        answer["onTop"] = s->System<UISystem>().PressTargetAt(at) == g;
        if (auto* b = g->GetComponent<Button>()) answer["interactable"] = b->interactable;
        answer["text"] = finder.TextOf(name);
        return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    });

    auto saveFrame = [&](const std::string& file, std::string* why) {
        glm::ivec2 size = window->drawableSize();
        if (hooks.atScreenshot) hooks.atScreenshot(engine);
        std::vector<uint8_t> pixels;
        if (!renderer.ReadPixels(size.x, size.y, &pixels)) {
            *why = "can't read the frame";
            return false;
        }
        return WritePng(file, size.x, size.y, pixels, why);
    };

    // One turn of the loop: events, the game's frame, drawing. False once the game ends.
    bool drawn = false;
    auto step = [&]() -> bool {
        // Paused, the pointer belongs to the menus: the right button captures nothing then.
        input.SetLookAllowed(engine.time.timeScale > 0);
        WindowEvents ev = window->Poll(input, background && !fixedStep ? 100 : 0);
        if (ev.wentToBackground && !fixedStep) {
            // Make what the game holds durable now: a backgrounded app may never return.
            if (!background) {
                engine.settings.Flush();
                audio.SetPaused(true);
            }
            background = true;
        }
        if (ev.terminating) engine.settings.Flush();
        if (ev.cameToForeground && background) {
            background = false;
            audio.SetPaused(false);
        }
        if (ev.quit) return false;
        if (background && !fixedStep) {
            // Paused: no game time passes, nothing is drawn.
            last = Clock::now();
            return true;
        }

        auto now = Clock::now();
        double dt = fixedStep ? 1.0 / 60.0 : std::chrono::duration<double>(now - last).count();
        last = now;
        glm::ivec2 size = window->drawableSize();
        input.Apply(engine.input);
        engine.input.screenSize = glm::vec2(size);
        if (engine.input.GetKeyDown(Key::F3)) overlay = !overlay;
        // Level work (--levels): F5 builds the scene again from the folder's level file as
        // it stands now. Not otherwise, where a stray key would drop what is not committed.
        if (!o.levelsDir.empty() && engine.input.GetKeyDown(Key::F5) && engine.scene())
            engine.scenes.LoadScene(engine.scene()->buildIndex());
        // The logic's own cost, wall and this thread's CPU time, for the overlay.
        const auto l0 = Clock::now();
        const double c0 = ThreadCpuMs();
        engine.Frame(dt);
        const double wallUs = 1000.0 * std::chrono::duration<double, std::milli>(Clock::now() - l0).count();
        const double cpuUs = 1000.0 * (ThreadCpuMs() - c0);
        logicUs = logicUs * 0.9 + 0.1 * wallUs;
        logicCpuUs = logicCpuUs * 0.9 + 0.1 * cpuUs;
        if (logicWall.size() < kLogicSamples) logicWall.push_back(float(wallUs)), logicCpu.push_back(float(cpuUs));
        if (platform.quitRequested()) return false;
        persist();
        // Scripted and screenshot frames keep each level's own resolution, so that their
        // pictures do not depend on how busy the machine is.
        renderer.governor().enabled = !fixedStep && engine.settings.GetInt(kGovernorKey, 1) != 0;
        renderer.Render(engine, size.x, size.y);
        if (overlay)
            renderer.ui().DrawOverlay(DebugLines(engine, renderer, frameMs, logicUs, logicCpuUs), size.x, size.y);
        drawn = true;
        return true;
    };
    auto present = [&](Clock::time_point started) {
        window->Swap();
        const double workMs = 1000.0 * std::chrono::duration<double>(Clock::now() - started).count();
        frameMs = frameMs * 0.9 + 0.1 * workMs;
        renderer.governor().Report(workMs);
        // Frame pacing: vsync where the display has it, else sleep off the rest of the frame.
        int fps = engine.time.targetFrameRate;
        if (!fixedStep && fps > 0 && !browser::kInBrowser) {
            auto target = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (Clock::now() < target) std::this_thread::sleep_until(target);
        }
    };

    if (!o.playFile.empty()) {
        // A play script in the window: the driver's frames are turns of this loop, and
        // `screenshot FILE` lines write the frame on screen.
        PlayScript script;
        if (!script.LoadFile(o.playFile, &error)) {
            std::fprintf(stderr, "nightlatch: %s\n", error.c_str());
            exitCode = 2;
        } else {
            PlayRunner runner(o);
            runner.Attach(
                engine, platform,
                [&] {
                    auto started = Clock::now();
                    if (step() && drawn) present(started);
                    browser::Yield();  // the page shows the frame and takes its events
                },
                [&](const std::string& file, std::string* why) { return drawn && saveFrame(file, why); });
            exitCode = runner.Run(script);
            if (screenshot && exitCode == 0 && !saveFrame(o.screenshotFile, &error)) {
                std::fprintf(stderr, "nightlatch: screenshot failed: %s\n", error.c_str());
                exitCode = 1;
            }
        }
        browser::PlayFinished(exitCode);
    }
    if (browser::kInBrowser && !screenshot) {
        // The loop runs on the page's animation frames; after a play script the game
        // plays on from where the script left it.
        fixedStep = false;
        last = Clock::now();
        browser::RunFrames([&] {
            auto started = Clock::now();
            drawn = false;
            if (!step()) {
                // Exit: a page can't close itself; what the game holds is made durable
                // and the page says the game has ended.
                engine.settings.FlushAtQuit();
                persist();
                return false;
            }
            if (drawn) present(started);
            return true;
        });
    } else if (o.playFile.empty()) {
        for (long frame = 1;; ++frame) {
            auto started = Clock::now();
            drawn = false;
            if (!step()) break;
            if (!drawn) {
                --frame;
                continue;
            }
            if (screenshot && frame >= o.screenshotFrame) {
                if (!saveFrame(o.screenshotFile, &error)) {
                    std::fprintf(stderr, "nightlatch: screenshot failed: %s\n", error.empty() ? "can't read the frame" : error.c_str());
                    exitCode = 1;
                }
                break;
            }
            present(started);
        }
    }
    if (!logicWall.empty()) {
        // The median and the 95th percentile: the frames that load a scene do not move them.
        auto at = [](std::vector<float> v, double q) {
            std::sort(v.begin(), v.end());
            return double(v[std::min(v.size() - 1, size_t(q * double(v.size())))]);
        };
        char line[200];
        std::snprintf(line, sizeof line, "window: the game's logic took %.1f us a frame (median; %.1f us CPU), %.1f us at the 95th percentile, over %zu frames",
                      at(logicWall, 0.5), at(logicCpu, 0.5), at(logicWall, 0.95), logicWall.size());
        LogInfo(line);
    }
    engine.Shutdown();
    audio.Close();
    mixer.Uninstall();
    return exitCode;
}

}  // namespace nl
