// Rendered frame time at 1280x720 under each graphics preset, in a test room (about
// 2,000 lit boxes, the flashlight spot light, two lamps, fog, a small HUD), in the
// chapters (home "1Home", the school entrance "2SchoolExitor" in phase 3 with its
// creatures, Block A, Block B on the father's visit with its creatures, the basement, the
// roof with the finale's creatures: the player turning round where the chapter starts,
// its HUD over it) and in the main menu.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/render_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" taskset -c 0,1 build/bench/render_bench --threads 2
//
// With no --preset it runs every case with Mesa's default thread count and with
// LP_NUM_THREADS=2 (--threads picks one), each in a child process of its own (the driver
// reads the variable when it loads), and prints mean, median, p95 and max frame time.
// The resolution governor runs as in the game (its scale is printed: the median and the
// lowest); --fixed keeps every preset at its top resolution, --scale S at S.
// --preset NAME runs one case; --screenshot FILE writes its last measured frame.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "bench/BenchStats.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScenes.h"
#include "game/player/PlayerHealth.h"

using namespace nl;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;

namespace {

using Keys = std::vector<std::pair<const char*, int>>;
// The school entrance in phase 3, its creatures out.
const Keys kYard = {{"h", 0}, {"cam", 3}, {"byd", 1}, {"bk", 1}, {"pbdp", 1}};
// Block B on the father's later visit, its three creatures after him.
const Keys kFather = {{"h", 0}, {"cam", 3}, {"bk", 1}, {"bd", 1}};
const Keys kNoHints = {{"h", 0}};
// The roof, where the finale's creature waves come over the fences.
const Keys kRoof = {{"h", 0}, {"r", 1}};

struct Preset {
    const char* name;
    int qualityLevel;
    bool ao;
    bool menu = false;  // the game's main menu (UI only) instead of the room
    bool home = false;  // a chapter instead of the room
    const char* chapter = "1Home";
    Keys keys = {};     // stored progress the chapter starts from
};
const Preset kPresets[] = {{"low", 0, false},
                           {"medium", 1, false},
                           {"high", 1, true},
                           {"home-low", 0, false, false, true},
                           {"home-medium", 1, false, false, true},
                           {"home-high", 1, true, false, true},
                           {"yard-low", 0, false, false, true, "2SchoolExitor", kYard},
                           {"yard-medium", 1, false, false, true, "2SchoolExitor", kYard},
                           {"yard-high", 1, true, false, true, "2SchoolExitor", kYard},
                           {"ablock-low", 0, false, false, true, "3SchoolAblock", kNoHints},
                           {"ablock-medium", 1, false, false, true, "3SchoolAblock", kNoHints},
                           {"ablock-high", 1, true, false, true, "3SchoolAblock", kNoHints},
                           {"bblock-low", 0, false, false, true, "4SchoolBblock", kFather},
                           {"bblock-medium", 1, false, false, true, "4SchoolBblock", kFather},
                           {"bblock-high", 1, true, false, true, "4SchoolBblock", kFather},
                           {"basement-low", 0, false, false, true, "5Basement", kNoHints},
                           {"basement-medium", 1, false, false, true, "5Basement", kNoHints},
                           {"basement-high", 1, true, false, true, "5Basement", kNoHints},
                           {"roof-low", 0, false, false, true, "10SchoolRoof", kRoof},
                           {"roof-medium", 1, false, false, true, "10SchoolRoof", kRoof},
                           {"roof-high", 1, true, false, true, "10SchoolRoof", kRoof},
                           {"menu", 1, true, true}};

void BuildRoom(Scene& s, bool ao) {
    auto& env = s.System<RenderSettings>();
    env.fog = true;
    env.fogDensity = 0.07f;
    env.fogColor = {0.02f, 0.02f, 0.025f};
    env.ambientLight = {0.12f, 0.12f, 0.15f};

    auto solid = [&](const char* name, PrimitiveType t, glm::vec3 pos, glm::vec3 scale, std::shared_ptr<Material> m) {
        GameObject* o = s.CreateObject(name);
        o->transform.localPosition = pos;
        o->transform.localScale = scale;
        o->AddComponent<MeshRenderer>(t, std::move(m));
        return o;
    };
    auto floorMat = MakeMaterial({0.45f, 0.42f, 0.38f, 1}, SurfacePattern::Tiles, 0.5f);
    auto wallMat = MakeMaterial({0.55f, 0.6f, 0.5f, 1}, SurfacePattern::Stripes, 0.6f);
    solid("Floor", PrimitiveType::Plane, {0, 0, 0}, {6, 1, 6}, floorMat);
    solid("Ceiling", PrimitiveType::Box, {0, 3.5f, 0}, {60, 0.2f, 60}, MakeMaterial({0.3f, 0.3f, 0.3f, 1}, SurfacePattern::Noise));
    for (int side = 0; side < 4; ++side) {
        glm::vec3 p = side < 2 ? glm::vec3(side ? 30.0f : -30.0f, 1.75f, 0) : glm::vec3(0, 1.75f, side == 3 ? 30.0f : -30.0f);
        glm::vec3 sc = side < 2 ? glm::vec3(0.3f, 3.5f, 60) : glm::vec3(60, 3.5f, 0.3f);
        solid("Wall", PrimitiveType::Box, p, sc, wallMat);
    }
    // Shelves of crates and boxes: 40 rows x 50 boxes.
    const glm::vec4 colors[] = {{0.55f, 0.38f, 0.22f, 1}, {0.4f, 0.42f, 0.45f, 1}, {0.6f, 0.55f, 0.4f, 1}, {0.35f, 0.25f, 0.2f, 1}};
    std::vector<std::shared_ptr<Material>> mats;
    for (auto c : colors) mats.push_back(MakeMaterial(c, SurfacePattern::Planks, 2.0f));
    int n = 0;
    for (int row = 0; row < 40; ++row) {
        for (int k = 0; k < 50; ++k, ++n) {
            float x = -24.0f + float(k) * 1.0f + (row % 2) * 0.3f;
            float z = -24.0f + float(row) * 1.2f;
            float h = 0.4f + float((row * 7 + k * 3) % 5) * 0.25f;
            float y = h * 0.5f + float((k / 10) % 2) * 0.0f;
            GameObject* b = solid("Box", PrimitiveType::Box, {x, y, z}, {0.7f, h, 0.7f}, mats[size_t((row + k) % mats.size())]);
            b->transform.SetLocalEulerAngles({0, float((row * 13 + k * 29) % 40) - 20.0f, 0});
        }
    }
    // Two lamps: a point light and its glowing bulb.
    auto bulb = MakeMaterial({1, 1, 1, 1});
    bulb->emissionColor = {1.0f, 0.85f, 0.5f, 1};
    bulb->EnableKeyword("_EMISSION");
    for (int i = 0; i < 2; ++i) {
        GameObject* lamp = solid("Lamp", PrimitiveType::Sphere, {i ? 8.0f : -10.0f, 3.0f, i ? -6.0f : 4.0f}, glm::vec3(0.3f), bulb);
        auto* l = lamp->AddComponent<Light>();
        l->type = LightType::Point;
        l->color = {1.0f, 0.8f, 0.55f};
        l->intensity = 1.6f;
        l->range = 12.0f;
    }
    // The player: camera with the flashlight.
    GameObject* player = s.CreateObject("Player");
    player->transform.localPosition = {0, 1.6f, -27.0f};
    auto* cam = player->AddComponent<Camera>();
    cam->fieldOfView = 60;
    cam->farClipPlane = 60;
    auto* flash = player->AddComponent<Light>();
    flash->type = LightType::Spot;
    flash->intensity = 2.0f;
    flash->range = 22.0f;
    flash->spotAngle = 50.0f;
    flash->color = {1.0f, 0.95f, 0.85f};
    auto* grade = player->AddComponent<ScreenEffect>();
    grade->kind = ScreenEffectKind::ColorGrading;
    auto* occ = player->AddComponent<ScreenEffect>();
    occ->kind = ScreenEffectKind::AmbientOcclusion;
    occ->enabled = ao;

    // A small HUD.
    GameObject* canvas = s.CreateObject("Hud");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    auto label = [&](const char* text, float x, float y) {
        GameObject* o = s.CreateObject("Label", canvas);
        o->AddComponent<RectTransform>()->Place(0, 0, x, y, 600, 60);
        auto* t = o->AddComponent<Text>();
        t->text = text;
        t->fontSize = 36;
        t->alignment = TextAlign::MiddleLeft;
    };
    label("HEALTH 100%", 340, 60);
    label("Saul; Jane? Where are you?", 340, 120);
    GameObject* button = s.CreateObject("Action", canvas);
    button->AddComponent<RectTransform>()->Place(1, 1, -200, -200, 180, 180);
    auto* img = button->AddComponent<Image>();
    img->sprite = "round";
    img->color = {1, 1, 1, 0.35f};
    GameObject* lock = s.CreateObject("Lock", canvas);
    lock->AddComponent<RectTransform>()->Place(1, 0, -120, 120, 120, 120);
    auto* li = lock->AddComponent<Image>();
    li->sprite = "lock";
    li->color = {0.85f, 0.75f, 0.3f, 1};
}

double Median(const std::vector<double>& v) { return Percentile(v, 0.5); }
// CPU time of the whole process (every driver thread) in ms: on a busy machine it shows
// what a frame costs when the wall clock also shows who else ran.
double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The stored graphics level that gives a preset in the game's scenes.
int GraphicLevel(const Preset& p) { return p.qualityLevel == 0 ? 0 : p.ao ? 2 : 1; }

int RunOne(const Preset& p, int frames, int w, int h, const char* screenshot, float fixedScale) {
    SdlWindow::Config cfg;
    cfg.width = w;
    cfg.height = h;
    cfg.vsync = false;
    std::string error;
    auto window = SdlWindow::Open(cfg, &error);
    if (!window) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    Renderer renderer;
    if (!renderer.Init(&SdlWindow::GetProcAddress, window->desktopGl(), &error)) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    SdlPlatform platform;
    Engine engine(platform);
    engine.qualityLevel = p.qualityLevel;
    if (p.menu || p.home) {
        // The game's own graphics setting picks the preset, as a player's stored choice.
        engine.settings.SetInt("gl", GraphicLevel(p));
        for (auto [key, value] : p.keys) engine.settings.SetInt(key, value);
        RegisterGameScenes(engine.scenes);
    } else {
        engine.scenes.Register("bench", [&](Scene& s) { BuildRoom(s, p.ao); });
    }
    engine.scenes.LoadNow(p.home ? engine.scenes.BuildIndexOf(p.chapter) : 0);
    engine.input.screenSize = glm::vec2(float(w), float(h));
    // The creatures' blows do no harm: the bench measures the chapter's view, not the
    // game-over panel.
    auto unharmed = [&] {
        for (GameObject* o : engine.scene()->Objects())
            if (auto* h = o->GetComponent<PlayerHealth>()) h->resurectBool = true;
    };
    if (p.home) {
        // Through the loading panel and the opening, up to the player's first steps.
        auto seconds = [&](double s) {
            for (int i = 0; i < int(s * 60); ++i) unharmed(), engine.Frame(1.0 / 60.0);
        };
        seconds(8.1);
        GameObject* go = engine.scene()->Find("ClicktoContineButton");
        if (auto* b = go ? go->GetComponent<Button>() : nullptr) b->Click();
        seconds(20.0);
    }
    GameObject* player = engine.scene()->Find("Player");
    const glm::vec3 home = player ? player->transform.localPosition : glm::vec3(0.0f);
    renderer.governor().enabled = fixedScale <= 0;
    renderer.governor().fixedScale = fixedScale > 0 && fixedScale < 1 ? fixedScale : 0;
    InputMapper input;

    using Clock = std::chrono::steady_clock;
    std::vector<double> times, cpu, scene, post, ui, swap, gather, issue, scales;
    // The governor finds its level in the warm-up, as it does in the first second of play.
    const int warmup = 90, profiled = 60;
    glm::ivec2 size = window->drawableSize();
    for (int f = 0; f < warmup + frames + profiled; ++f) {
        window->Poll(input);
        // Walk in and sweep the view across the shelves.
        // The profiled frames replay the path of the first measured ones.
        int step = f < warmup + frames ? f : warmup + (f - warmup - frames);
        float t = float(step) / 60.0f;
        if (player && p.home) {
            player->transform.localPosition = home;
            player->transform.SetLocalEulerAngles({0, t * 40.0f, 0});
        } else if (player) {
            player->transform.localPosition = {std::sin(t * 0.3f) * 6.0f, 1.6f, -27.0f + std::fmod(t, 10.0f) * 0.8f};
            player->transform.SetLocalEulerAngles({8.0f, std::sin(t * 0.5f) * 35.0f, 0});
        }
        unharmed();
        engine.Frame(1.0 / 60.0);
        renderer.profile = f >= warmup + frames;
        auto t0 = Clock::now();
        const double c0 = CpuMs();
        renderer.Render(engine, size.x, size.y);
        if (screenshot && f == warmup + frames - 1) {
            std::vector<uint8_t> px;
            if (renderer.ReadPixels(size.x, size.y, &px)) WritePng(screenshot, size.x, size.y, px, &error);
        }
        auto ts = Clock::now();
        window->Swap();
        glFinish();
        if (renderer.profile) swap.push_back(std::chrono::duration<double, std::milli>(Clock::now() - ts).count());
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        renderer.governor().Report(ms);
        if (f >= warmup && f < warmup + frames) {
            times.push_back(ms);
            cpu.push_back(CpuMs() - c0);
            scales.push_back(renderer.stats().scale);
        }
        if (renderer.profile) {
            scene.push_back(renderer.stats().sceneMs);
            post.push_back(renderer.stats().postMs);
            ui.push_back(renderer.stats().uiMs);
            gather.push_back(renderer.stats().scene.gatherMs);
            issue.push_back(renderer.stats().scene.issueMs);
        }
    }
    const RenderStats& st = renderer.stats();
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("RESULT preset=%s threads=%s mean_ms=%.2f median_ms=%.2f p95_ms=%.2f max_ms=%.2f cpu_ms=%.2f scale=%.2f min_scale=%.2f "
                "scene_ms=%.2f post_ms=%.2f ui_ms=%.2f swap_ms=%.2f gather_ms=%.2f issue_ms=%.2f internal=%dx%d visible=%d "
                "culled=%d draws=%d lights=%d baked=%d baked_lamps=%d occlusion=%d ui_quads=%d ui_glyphs=%d ui_screens=%.2f gl=\"%s\"\n",
                p.name, threads ? threads : "default", Mean(times), Median(times), Percentile(times, 0.95),
                *std::max_element(times.begin(), times.end()), Median(cpu), Median(scales), *std::min_element(scales.begin(), scales.end()),
                Median(scene), Median(post), Median(ui), Median(swap), Median(gather), Median(issue), st.renderWidth,
                st.renderHeight, st.scene.visibleObjects, st.scene.culledObjects, st.scene.drawCalls, st.scene.lights,
                st.scene.bakedObjects, st.scene.bakedLamps, st.quality.ambientOcclusion ? 1 : 0, st.ui.quads, st.ui.glyphs, st.ui.pixels / (double(size.x) * double(size.y)),
                renderer.glVersion().c_str());
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* preset = nullptr;
    const char* screenshot = nullptr;
    int frames = 300, w = 1280, h = 720;
    float scale = 0;  // 0: the governor; 1: fixed at the top; else fixed at it
    const char* onlyThreads = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--preset") && i + 1 < argc) preset = argv[++i];
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc) screenshot = argv[++i];
        else if (!std::strcmp(argv[i], "--size") && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &w, &h);
        else if (!std::strcmp(argv[i], "--fixed")) scale = 1;
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc) scale = std::clamp(float(std::atof(argv[++i])), 0.05f, 1.0f);
        else if (!std::strcmp(argv[i], "--threads") && i + 1 < argc) onlyThreads = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: render_bench [--preset low|medium|high|{home,yard,ablock,bblock,basement,roof}-{low,medium,high}|menu]\n"
                         "                    [--frames N]\n"
                         "                    [--size WxH] [--fixed | --scale S] [--threads N|default] [--screenshot FILE]\n");
            return 2;
        }
    }
    if (preset) {
        for (const Preset& p : kPresets)
            if (!std::strcmp(p.name, preset)) return RunOne(p, frames, w, h, screenshot, scale);
        std::fprintf(stderr, "render_bench: unknown preset %s\n", preset);
        return 2;
    }
    std::printf("render_bench: %d frames at %dx%d per case; a frame = render + swap + finish%s\n", frames, w, h,
                scale == 1 ? ", fixed at each preset's top resolution" : scale > 0 ? ", at a fixed scale" : ", governor on");
    int failures = 0;
    std::vector<const char*> threadCases = {"", "2"};
    if (onlyThreads) threadCases = {std::strcmp(onlyThreads, "default") ? onlyThreads : ""};
    for (const char* threads : threadCases) {
        for (const Preset& p : kPresets) {
            std::fflush(stdout);
            pid_t pid = fork();
            if (pid == 0) {
                if (*threads)
                    setenv("LP_NUM_THREADS", threads, 1);
                else
                    unsetenv("LP_NUM_THREADS");
                std::string f = std::to_string(frames), sz = std::to_string(w) + "x" + std::to_string(h);
                std::string sc = std::to_string(scale);
                if (scale > 0)
                    execl("/proc/self/exe", argv[0], "--preset", p.name, "--frames", f.c_str(), "--size", sz.c_str(), "--scale",
                          sc.c_str(), (char*)nullptr);
                else
                    execl("/proc/self/exe", argv[0], "--preset", p.name, "--frames", f.c_str(), "--size", sz.c_str(), (char*)nullptr);
                _exit(127);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failures;
        }
    }
    std::printf("goals: every preset's p95 within 16.7 ms, on the default threads and pinned to 2 cores with 2 threads\n");
    return failures ? 1 : 0;
}
