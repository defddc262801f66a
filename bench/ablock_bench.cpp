// Block A "3SchoolAblock" in phase 3, back from Block B: how long the scene takes to load
// (its level, the keypad, the chest, Carl, the five creatures, the HUD, the stores and the
// nav mesh), the headless frame with the chapter's creatures out, at the Block B door and
// then in class 3 beside one of them, and (with --render) the rendered frame at 1280x720,
// low, medium and high on 2 threads and high on Mesa's default threads, looking down the corridor and into class 3.
//
//   build/bench/ablock_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/ablock_bench --render [--fixed]
//
// Goals: load within 100 ms, headless frame within 0.3 ms; rendered, p95 high within
// 16.7 ms and low within 33 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "bench/HeadlessFrames.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/player/PlayerHealth.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using nl::bench::FrameFigures;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kScene = "3SchoolAblock";

// Phase 3, the father back from Block B with the story of phase 0 done.
void Preset(Engine& engine) {
    for (auto [key, value] : {std::pair{"h", 0}, {"cam", 3}, {"jk", 1}, {"jd", 1}, {"ck", 1}, {"cd", 1}, {"ta", 1},
                              {"tv", 1}, {"rvp", 1}, {"pl", 1}, {"bbep", 1}})
        engine.settings.SetInt(key, value);
}

// Past the stores' start windows, then the loading panel's continue, as a player.
bool Continue(Engine& engine) {
    bench::TimeFrames(engine, 60 * 8 + 20);
    GameObject* go = engine.scene()->Find("ClicktoContineButton");
    Button* b = go ? go->GetComponent<Button>() : nullptr;
    if (!b) return false;
    b->Click();
    bench::TimeFrames(engine, 60);
    return true;
}

int CreaturesOut(Scene& s) {
    int out = 0;
    for (int i = 0; i < 5; ++i)
        if (GameObject* c = s.Find("Creature" + std::to_string(i)); c && c->activeInHierarchy()) ++out;
    return out;
}

// Where the player stands for each measured stretch: the Block B door's arrival spot
// looking east down the corridor, and in class 3 facing the creature by its board.
struct Stand {
    const char* name;
    glm::vec3 at;
    float yaw;
};
const Stand kStands[] = {
    {"corridor", {22.7f, 2.158f, 42.0f}, 90.0f},
    {"class3", {52.0f, 2.158f, 38.0f}, 180.0f},
};

void Place(Scene& s, const Stand& st) {
    if (GameObject* p = s.Find("Player")) {
        p->transform.localPosition = st.at;
        p->transform.SetLocalEulerAngles({0.0f, st.yaw, 0.0f});
    }
}

// One frame with the creatures' blows doing no harm, so that every measured frame is one of
// the fight (not of the game-over panel it would end in).
void Unharmed(Scene& s) {
    if (GameObject* p = s.Find("Player"))
        if (auto* h = p->GetComponent<PlayerHealth>()) h->resurectBool = true;
}

int Rendered(const char* preset) {
    Renderer renderer;
    auto window = nl::bench::OpenWindow(renderer, "ablock_bench");
    if (!window) return 1;
    SdlPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-ablock-bench-render";
    engine.settings.OpenFresh(dir.string());
    engine.settings.SetInt("gl", nl::bench::GraphicsLevel(preset));
    Preset(engine);
    RegisterGameScenes(engine.scenes);
    engine.input.screenSize = glm::vec2(1280, 720);
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf(kScene));
    if (!Continue(engine)) {
        std::fprintf(stderr, "ablock_bench: no loading panel to continue from\n");
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    for (const Stand& st : kStands) {
        Place(*engine.scene(), st);
        std::vector<double> ms, scene, post, ui;
        constexpr int kSettle = 60 * 2, kTimed = 60 * 10, kProfiled = 60;
        for (int f = 0; f < kSettle + kTimed + kProfiled; ++f) {
            Unharmed(*engine.scene());
            engine.Frame(1.0 / 60.0);
            // The last frames split into passes (with a finish between them, so not timed).
            renderer.profile = f >= kSettle + kTimed;
            const double t = nl::bench::RenderFrame(engine, renderer, *window);
            if (renderer.profile) {
                scene.push_back(renderer.stats().sceneMs);
                post.push_back(renderer.stats().postMs);
                ui.push_back(renderer.stats().uiMs);
            } else if (f >= kSettle) {
                ms.push_back(t);  // after the governor has settled
            }
        }
        renderer.profile = false;
        std::printf("RESULT rendered %s preset=%s threads=%s %s scale=%.2f "
                    "lights=%d draws=%d passes scene_ms=%.2f post_ms=%.2f ui_ms=%.2f\n",
                    st.name, preset, threads ? threads : "default", FrameFigures(ms).c_str(),
                    renderer.stats().scale, renderer.stats().scene.lights, renderer.stats().scene.drawCalls, Mean(scene),
                    Mean(post), Mean(ui));
    }
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    SoundRecipes::Install();
    if (argc > 2 && !std::strcmp(argv[1], "--preset")) return Rendered(argv[2]);
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    {
        HeadlessPlatform platform;
        Engine engine(platform);
        auto dir = std::filesystem::temp_directory_path() / "nightlatch-ablock-bench";
        engine.settings.OpenFresh(dir.string());
        Preset(engine);
        RegisterGameScenes(engine.scenes);
        Clips::MakeInBackground();
        std::vector<double> loads;
        for (int i = 0; i < 5; ++i) {
            auto t0 = Clock::now();
            engine.scenes.LoadNow(engine.scenes.BuildIndexOf(kScene));
            loads.push_back(Ms(Clock::now() - t0));
        }
        std::printf("RESULT load_first_ms=%.1f load_mean_ms=%.1f (of %zu loads) clips_made_on_load_ms=%.1f\n", loads[0],
                    Mean(loads), loads.size(), Clips::MakingMsOnCallers());
        if (!Continue(engine)) {
            std::fprintf(stderr, "ablock_bench: no loading panel to continue from\n");
            return 1;
        }
        Scene& s = *engine.scene();
        const int out = CreaturesOut(s);
        if (out == 0 || !s.Find("Player")) {
            std::fprintf(stderr, "ablock_bench: the chapter's creatures are not out, or the scene lacks its player\n");
            return 1;
        }
        std::printf("RESULT creatures_out=%d\n", out);
        for (const Stand& st : kStands) {
            Place(s, st);
            // The frame that carries him across the floor at once, through the geometry
            // zones between (which must not cost a nav-mesh rebuild), is timed apart; then
            // the stay.
            auto unharmed = [&s] { Unharmed(s); };
            std::vector<double> jump = bench::TimeFrames(engine, 30, unharmed);
            std::printf("RESULT %s placing_frame_ms=%.3f\n", st.name, jump.front());
            bench::PrintFrames(st.name, bench::TimeFrames(engine, 600, unharmed));
        }
        engine.Shutdown();
        std::filesystem::remove_all(dir);
    }
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered p95 high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads\n");
    return failures ? 1 : 0;
}
