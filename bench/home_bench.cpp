// The cost of the home chapter "1Home": how long the scene takes to load (the house, the
// HUD, the stores and the nav mesh), and the frame time through a scripted play-through
// of the whole chapter (the opening, walking from zone to zone, the cut scenes, the call,
// out through the front door; then a second run that leaves the phone ringing into the
// ending at home).
//
//   build/bench/home_bench                   headless: load ms and us per frame
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/home_bench --render [--shots DIR]
//                                            also the rendered frame time at 1280x720,
//                                            and a picture of every step of the story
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

#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using Clock = std::chrono::steady_clock;

namespace {

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size())))];
}

double Mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / double(v.size());
}

// Runs the game's frames, timing each, and draws them when there is a window.
class Run {
public:
    Run(Engine& e, Renderer* r, SdlWindow* w, std::string shots) : engine(e), renderer(r), window(w), shots_(std::move(shots)) {}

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
    void Seconds(double s) {
        for (long i = 0, n = std::lround(s * 60); i < n; ++i) Frame();
    }
    // A picture of the next frame, when pictures were asked for.
    void Shot(const std::string& name) {
        if (renderer && !shots_.empty()) {
            pendingShot_ = name;
            Frame();
        }
    }

    Scene& scene() { return *engine.scene(); }
    GameObject* Find(const std::string& n) { return scene().Find(n); }

    bool Press(const std::string& name) {
        GameObject* o = Find(name);
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b || !o->activeInHierarchy() || !b->Click()) {
            std::fprintf(stderr, "home_bench: cannot press %s\n", name.c_str());
            return false;
        }
        Frame();
        return true;
    }

    // Walks the player into the zone with the tag along the nav mesh, pushing the stick
    // forward and turning the body towards the next corner, as a player would.
    bool Walk(const std::string& tag) {
        auto* zone = Find("Zone" + tag) ? Find("Zone" + tag)->GetComponent<BoxCollider>() : nullptr;
        auto* reach = Find("ActionCol")->GetComponent<BoxCollider>();
        GameObject* body = Find("Player");
        auto* mover = body->GetComponent<CharacterMover>();
        if (!zone || !reach || !mover) return false;
        auto inside = [&] { return zone->ComputeShape().Overlaps(reach->ComputeShape()); };
        NavSystem& nav = scene().System<NavSystem>();
        Aabb box = zone->ComputeShape().Bounds();
        glm::vec3 goal;
        if (!nav.SamplePosition({(box.min.x + box.max.x) / 2, box.min.y, (box.min.z + box.max.z) / 2}, goal, 2.5f))
            return false;
        auto feet = [&] { return body->transform.position() - glm::vec3(0, mover->height / 2, 0); };
        NavPath path;
        size_t next = 1;
        for (int f = 0; f < 60 * 30; ++f) {
            if (inside()) {
                Seconds(4.0 / 60);  // a little further in
                engine.input.leftStick = glm::vec2(0.0f);
                Seconds(3.0 / 60);
                return true;
            }
            glm::vec3 at = feet();
            if (f % 20 == 0) {
                path = nav.FindPath(at, goal);
                next = 1;
                if (!path.ok()) break;
            }
            while (next + 1 < path.corners.size() &&
                   glm::distance(glm::vec2(at.x, at.z), glm::vec2(path.corners[next].x, path.corners[next].z)) < 0.35f)
                ++next;
            glm::vec3 target = next < path.corners.size() ? path.corners[next] : goal;
            glm::vec2 to(target.x - at.x, target.z - at.z);
            float yaw = glm::degrees(std::atan2(to.x, to.y));
            body->transform.SetLocalEulerAngles({0, yaw, 0});
            engine.input.leftStick = glm::vec2(0.0f, std::clamp(glm::length(to) / 1.5f, 0.3f, 1.0f));
            Frame();
        }
        engine.input.leftStick = glm::vec2(0.0f);
        std::fprintf(stderr, "home_bench: cannot walk into zone %s\n", tag.c_str());
        return false;
    }

    Engine& engine;
    Renderer* renderer;
    SdlWindow* window;
    std::vector<double> frameMs, renderMs;

private:
    std::string shots_;
    std::string pendingShot_;
};

// New Game has stored its values; the chapter starts from the loading panel.
void StartChapter(Run& r) {
    r.engine.scenes.LoadNow(r.engine.scenes.BuildIndexOf("1Home"));
    r.Seconds(8.1);
    r.Press("ClicktoContineButton");
}

bool Story(Run& r) {
    StartChapter(r);
    r.Seconds(3.0);
    r.Shot("01-opening-panel");
    r.Seconds(11.0);
    r.Shot("02-toilet-flush");
    r.Seconds(5.8);
    r.Shot("03-in-the-toilet");
    bool ok = r.Walk("Door4");
    r.Shot("04-at-the-basin");
    ok = ok && r.Press("HandWashHand");
    r.Seconds(3);
    r.Shot("05-washing");
    r.Seconds(9.2);
    ok = ok && r.Walk("Door1");
    r.Shot("06-toilet-door");
    ok = ok && r.Press("DoorToiletHand");
    r.Seconds(1.0);
    r.Shot("07-toilet-door-open");
    ok = ok && r.Walk("Door2");
    r.Shot("08-kitchen-door");
    ok = ok && r.Press("DoorKhickenHand");
    r.Seconds(1.0);
    ok = ok && r.Walk("Nesne1");
    r.Shot("09-stove");
    ok = ok && r.Press("KattleStoveHand");
    r.Shot("10-teapot-in-hand");
    ok = ok && r.Walk("Nesne2");
    r.Shot("11-table");
    ok = ok && r.Press("KattleDeskHand");
    r.Seconds(0.5);
    r.Shot("12-tea-achievement");
    ok = ok && r.Walk("Nesne3");
    r.Shot("13-chair");
    ok = ok && r.Press("SitChairHand");
    r.Seconds(1.5);
    r.Shot("14-sitting-down");
    r.Seconds(3.5);
    r.Shot("15-phone-rings");
    r.Seconds(5.3);
    ok = ok && r.Walk("Nesne4");
    r.Shot("16-phone");
    ok = ok && r.Press("PhoneHand");
    r.Seconds(1.6);
    r.Shot("17-call-saul");
    r.Seconds(2.5);
    r.Shot("18-call-jane");
    r.Seconds(29.5);
    r.Shot("19-after-the-call");
    ok = ok && r.Walk("Door3");
    r.Shot("20-front-door");
    ok = ok && r.Press("ExitDoorHand");
    r.Seconds(0.5);
    r.Shot("21-leaving");
    r.Seconds(0.7);
    return ok && r.scene().name() == "2SchoolExitor";
}

bool Ending(Run& r) {
    StartChapter(r);
    r.Seconds(19.6);
    bool ok = r.Walk("Door1") && r.Press("DoorToiletHand");
    r.Seconds(1.0);
    r.Shot("30-unwashed-remark");
    ok = ok && r.Walk("Door2") && r.Press("DoorKhickenHand");
    ok = ok && r.Walk("Nesne1") && r.Press("KattleStoveHand");
    ok = ok && r.Walk("Nesne2") && r.Press("KattleDeskHand");
    ok = ok && r.Walk("Nesne3") && r.Press("SitChairHand");
    r.Seconds(61);
    r.Shot("31-no-answer");
    r.Seconds(16.2);
    r.Shot("32-credits");
    return ok && r.Find("CreditPanel")->activeInHierarchy();
}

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

    HeadlessPlatform headless;
    SdlPlatform sdl;
    Platform& platform = render ? static_cast<Platform&>(sdl) : headless;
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

    bool storyOk = false, endingOk = false;
    std::vector<double> frames, rendered;
    for (int route = 0; route < 2; ++route) {
        Engine engine(platform);
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        Run run(engine, renderer.get(), window.get(), shots);
        (route == 0 ? storyOk : endingOk) = route == 0 ? Story(run) : Ending(run);
        frames.insert(frames.end(), run.frameMs.begin(), run.frameMs.end());
        rendered.insert(rendered.end(), run.renderMs.begin(), run.renderMs.end());
        engine.Shutdown();
    }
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
