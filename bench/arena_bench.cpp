// The fight's cost, in the arena of the test rooms with twelve creatures (the arena's
// three and nine more) chasing the player while he fires the revolver at them.
//
//   build/bench/arena_bench                  headless: logic + physics + nav per frame
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/arena_bench --render [--fixed]
//                                            also the rendered frame at 1280x720 with
//                                            the creatures in view and muzzle flashes:
//                                            low, medium and high on 2 threads, high on the default
//   ... --render --preset low|medium|high [--screenshot FILE]   one rendered case
//   ... --fixed                              the resolution governor off (top resolution)
//
// The resolution governor runs as in the game (the scale it settles at is printed).
// The creatures' claws are off so that the player lives through the run (their blows
// still swing), and their health is beyond what the run's shots take. Goals: a headless frame within 0.3 ms; rendered, high within 16.7 ms on
// the default threads and low within 33 ms on 2 threads.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "app/TestArena.h"
#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/BurstEffect.h"
#include "game/combat/GunsPrefaps.h"
#include "game/combat/WeaponBaseballBate.h"
#include "game/combat/WeaponSystem.h"
#include "game/combat/Zombie.h"
#include "game/meta/Basarimlar.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/shell/ZorlukSetting.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using nl::bench::FrameFigures;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {




// The arena with nine more creatures across its far half, all of them after the player.
void BuildFight(Scene& s) {
    BuildArena(s);
    GameObject* manager = s.Find("GameManager");
    CreaturePrefab::Wiring w;
    w.player = &s.Find("Player")->transform;
    w.gps = manager->GetComponent<GunsPrefaps>();
    w.zss = manager->GetComponent<ZorlukSetting>();
    w.bs = s.Find("Basarimlar")->GetComponent<Basarimlar>();
    w.bat = s.Find("BaseballBateFPS")->GetComponent<WeaponBaseballBate>();
    const glm::vec3 spots[9] = {{-9, 0, 10}, {-5, 0, 10}, {-1, 0, 10}, {3, 0, 10}, {9, 0, 4},
                                {-10, 0, 4}, {-3, 0, 6}, {1, 0, 6}, {5, 0, 5}};
    for (int i = 0; i < 9; ++i)
        CreaturePrefab::Build(s, ("BenchZombie" + std::to_string(i)).c_str(),
                              i % 4 == 3 ? CreaturePrefab::Kind::Ghost : CreaturePrefab::Kind::Lumbering, spots[i],
                              180.0f, w);
    for (GameObject* o : s.Objects())
        if (auto* z = o->GetComponent<Zombie>()) {
            z->gorusmesafesi = 40.0f;  // they all come
            z->NormalHealt = 1e6f;     // and stay, however often they are hit
            for (Collider* c : z->col)
                if (c && c->CompareTag("ZombieAttack")) c->gameObject->tag = "Untagged";
        }
}

// The revolver in hand with bullets for the whole run, as a stored record would give.
void Arm(Engine& engine) {
    engine.settings.SetInt("rvp", 1);
    engine.settings.SetInt("wn", 1);
    engine.settings.SetInt("rm", 100000);
    engine.settings.SetInt("nz", 1);
}

bool gFixed = false;  // --fixed: no resolution governor, every frame at the preset's top

struct Run {
    std::vector<double> frameMs, renderMs, sceneMs, postMs, uiMs, scales;
    int inView = 0, flashes = 0, chasing = 0;
};

// Twenty seconds of the fight: the player holds the trigger and sweeps his aim slowly.
Run Fight(Engine& engine, Renderer* renderer, SdlWindow* window, const char* screenshot) {
    Arm(engine);
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf("ArenaBench"));
    Scene& s = *engine.scene();
    GameObject* player = s.Find("Player");
    WeaponSystem* revolver = s.Find("RevolverFPS")->GetComponent<WeaponSystem>();
    InputMapper input;
    Run r;
    const int warmup = 120, frames = 1200;
    for (int f = 0; f < warmup + frames; ++f) {
        float t = float(f) / 60.0f;
        player->transform.localRotation = EulerDegrees({0, 12.0f * std::sin(t * 0.4f), 0});
        revolver->atesBool = f > 100;  // the weapon shows after 1.5 s
        auto t0 = Clock::now();
        engine.Frame(1.0 / 60.0);
        if (f >= warmup) r.frameMs.push_back(Ms(Clock::now() - t0));
        if (!renderer) continue;
        window->Poll(input);
        glm::ivec2 size = window->drawableSize();
        // The last 120 frames again with each pass timed on its own.
        renderer->profile = f >= warmup + frames - 120;
        auto r0 = Clock::now();
        renderer->Render(engine, size.x, size.y);
        if (renderer->profile) {
            r.sceneMs.push_back(renderer->stats().sceneMs);
            r.postMs.push_back(renderer->stats().postMs);
            r.uiMs.push_back(renderer->stats().uiMs);
        }
        if (screenshot && f == warmup + 240) {
            std::vector<uint8_t> px;
            std::string error;
            if (renderer->ReadPixels(size.x, size.y, &px)) WritePng(screenshot, size.x, size.y, px, &error);
        }
        window->Swap();
        glFinish();
        const double ms = Ms(Clock::now() - r0);
        renderer->governor().Report(ms);  // as the window loop does
        if (f >= warmup && !renderer->profile) r.renderMs.push_back(ms), r.scales.push_back(renderer->stats().scale);
    }
    // How many stand in view, and how it went.
    Camera* cam = s.Find("PlayerCamera")->GetComponent<Camera>();
    const Transform& ct = cam->gameObject->transform;
    for (GameObject* o : s.Objects())
        if (auto* z = o->GetComponent<Zombie>()) {
            glm::vec3 d = z->gameObject->transform.position() - ct.position();
            if (glm::dot(glm::normalize(d), ct.forward()) > std::cos(glm::radians(45.0f))) ++r.inView;
            if (!z->dead() && z->agent && glm::length(z->agent->destination() - player->transform.position()) < 2.0f)
                ++r.chasing;
        }
    r.flashes = s.Find("RevolverFPS/Muzzle/MuzzleFlash")->GetComponent<BurstEffect>()->plays;
    return r;
}

int RunRendered(const char* preset, const char* screenshot) {
    Renderer renderer;
    auto window = nl::bench::OpenWindow(renderer, "arena_bench");
    if (!window) return 1;
    SdlPlatform platform;
    Engine engine(platform);
    engine.settings.OpenFresh((std::filesystem::temp_directory_path() / "nightlatch-arena-bench").string());
    engine.settings.SetInt("gl", nl::bench::GraphicsLevel(preset));  // the graphics setting the pause menu stores
    const bool high = nl::bench::GraphicsLevel(preset) == 2;
    engine.scenes.Register("ArenaBench", [high](Scene& s) {
        BuildFight(s);
        auto* ao = s.Find("PlayerCamera")->AddComponent<ScreenEffect>();
        ao->kind = ScreenEffectKind::AmbientOcclusion;
        ao->enabled = high;
    });
    engine.input.screenSize = glm::vec2(1280, 720);
    gFixed = gFixed || nl::bench::FixedResolution();
    renderer.governor().enabled = !gFixed;
    Run r = Fight(engine, &renderer, window.get(), screenshot);
    const char* threads = std::getenv("LP_NUM_THREADS");
    const RenderStats& st = renderer.stats();
    std::printf("RESULT rendered preset=%s threads=%s%s %s scale=%.2f min_scale=%.2f "
                "scene_ms=%.2f post_ms=%.2f ui_ms=%.2f internal=%dx%d visible=%d draws=%d lights=%d creatures_in_view=%d "
                "shots=%d (%s)\n",
                preset, threads ? threads : "default", gFixed ? " fixed" : "", FrameFigures(r.renderMs).c_str(), Percentile(r.scales, 0.5), Percentile(r.scales, 0.0), Percentile(r.sceneMs, 0.5), Percentile(r.postMs, 0.5),
                Percentile(r.uiMs, 0.5), st.renderWidth, st.renderHeight, st.scene.visibleObjects, st.scene.drawCalls,
                st.scene.lights, r.inView, r.flashes, renderer.glVersion().c_str());
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    bool render = false;
    const char* preset = nullptr;
    const char* screenshot = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--render")) render = true;
        else if (!std::strcmp(argv[i], "--preset") && i + 1 < argc) preset = argv[++i], render = true;
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--fixed")) gFixed = true;
        else {
            std::fprintf(stderr, "usage: arena_bench [--render] [--fixed] [--preset low|medium|high] [--screenshot FILE]\n");
            return 2;
        }
    }
    SoundRecipes::Install();
    if (preset) return RunRendered(preset, screenshot);

    HeadlessPlatform platform;
    Engine engine(platform);
    engine.settings.OpenFresh((std::filesystem::temp_directory_path() / "nightlatch-arena-bench").string());
    engine.scenes.Register("ArenaBench", BuildFight);
    Run r = Fight(engine, nullptr, nullptr, nullptr);
    std::printf("arena_bench: 12 creatures chasing the player while he fires, %zu frames headless\n", r.frameMs.size());
    std::printf("RESULT frame_us mean=%.1f p50=%.1f p95=%.1f max=%.1f chasing=%d shots=%d\n", Mean(r.frameMs) * 1000,
                Percentile(r.frameMs, 0.5) * 1000, Percentile(r.frameMs, 0.95) * 1000, Percentile(r.frameMs, 1.0) * 1000,
                r.chasing, r.flashes);
    engine.Shutdown();
    if (!render) {
        std::printf("goal: frame mean within 300 us\n");
        return 0;
    }
    const int failures = nl::bench::RunRenderedPresets(argv[0], gFixed);
    std::printf("goals: frame mean within 300 us headless; high within 16.7 ms on the default threads, low within 33 ms "
                "on 2 threads\n");
    return failures ? 1 : 0;
}
