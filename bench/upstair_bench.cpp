// The upper floor "8SchoolUstKat 1": the load (its level, the dial padlock, the figures of
// Milena and the ghosts, the HUD, the stores and the nav mesh), the headless frame at the
// top of the stairs and with every apparition shown along the corridor, and (with --render)
// the rendered frame at 1280x720 looking down the corridor, low, medium and
// high on 2 threads and high on Mesa's default threads.
//
//   build/bench/upstair_bench
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bench/upstair_bench --render [--fixed]
//
// Goals: load within 100 ms, headless frame within 0.3 ms; rendered, high within 16.7 ms
// and low within 33 ms.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchStats.h"
#include "bench/BenchWindow.h"
#include "bench/HeadlessFrames.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/platform/InputMapper.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "game/chapters/upstair/UpstairScript.h"
#include "game/sounds/SoundRecipes.h"

using namespace nl;
using nl::bench::FrameFigures;
using nl::bench::Mean;
using nl::bench::Ms;
using nl::bench::Percentile;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kScene = "8SchoolUstKat 1";

// Past the loading screen, then every apparition at once, the player in the corridor
// looking east down it towards them.
bool Haunt(Engine& engine) {
    bench::TimeFrames(engine, 60 * 8 + 10);
    Scene& s = *engine.scene();
    if (GameObject* go = s.Find("ClicktoContineButton"))
        if (auto* b = go->GetComponent<Button>()) b->Click();
    bench::TimeFrames(engine, 60 * 2);
    GameObject* player = s.Find("Player");
    if (!player) return false;
    int shown = 0;
    for (const char* name : {"Ghost0", "Ghost1", "Ghost2", "Ghost3", "Ghost4", "LibraryDoorGhost", "milenaGO"})
        if (GameObject* o = s.Find(name)) o->SetActive(true), ++shown;
    player->transform.localPosition = {33.0f, 12.411f, 42.0f};
    player->transform.SetLocalEulerAngles({0, 90, 0});
    return shown == 7;
}

int Rendered(const char* preset) {
    Renderer renderer;
    auto window = nl::bench::OpenWindow(renderer, "upstair_bench");
    if (!window) return 1;
    SdlPlatform platform;
    Engine engine(platform);
    nl::bench::PrepareGame(engine, "upstair-bench", nl::bench::GraphicsLevel(preset));
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf(kScene));
    if (!Haunt(engine)) return 1;
    std::vector<double> ms;
    for (int f = 0; f < 60 * 10; ++f) {
        engine.Frame(1.0 / 60.0);
        const double t = bench::RenderFrame(engine, renderer, *window);
        if (f >= 60 * 2) ms.push_back(t);
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("RESULT rendered corridor preset=%s threads=%s %s scale=%.2f\n",
                preset, threads ? threads : "default", FrameFigures(ms).c_str(),
                renderer.stats().scale);
    const RenderStats& st = renderer.stats();
    std::printf("RESULT rendered corridor visible=%d culled=%d draws=%d lights=%d baked=%d pixel_lights=%d baked_triangles=%d pool=%d internal=%dx%d\n",
                st.scene.visibleObjects, st.scene.culledObjects, st.scene.drawCalls, st.scene.lights, st.scene.bakedObjects,
                st.scene.pixelLights, st.scene.bakedTriangles, st.scene.poolVertices,
                st.renderWidth, st.renderHeight);
    engine.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    nl::bench::TakeFixedFlag(argc, argv);
    SoundRecipes::Install();
    if (argc > 2 && !std::strcmp(argv[1], "--preset")) return Rendered(argv[2]);
    const bool render = argc > 1 && !std::strcmp(argv[1], "--render");
    HeadlessPlatform platform;
    Engine engine(platform);
    auto dir = std::filesystem::temp_directory_path() / "nightlatch-upstair-bench";
    engine.settings.OpenFresh(dir.string());
    RegisterGameScenes(engine.scenes);
    Clips::MakeInBackground();
    std::vector<double> loads;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        engine.scenes.LoadNow(engine.scenes.BuildIndexOf(kScene));
        loads.push_back(Ms(Clock::now() - t0));
    }
    std::printf("RESULT load_first_ms=%.1f load_mean_ms=%.1f (of %zu loads)\n", loads[0], Mean(loads), loads.size());
    bench::TimeFrames(engine, 60 * 9);  // past the stores' start windows and the loading screen
    bench::PrintFrames("stairs_top", bench::TimeFrames(engine, 60 * 10));
    engine.scenes.LoadNow(engine.scenes.BuildIndexOf(kScene));
    if (!Haunt(engine)) {
        std::fprintf(stderr, "upstair_bench: the scene lacks its player or its apparitions\n");
        return 1;
    }
    bench::PrintFrames("apparitions", bench::TimeFrames(engine, 60 * 10));
    engine.Shutdown();
    std::filesystem::remove_all(dir);
    const int failures = render ? nl::bench::RunRenderedPresets(argv[0], false) : 0;
    std::printf("goals: load within 100 ms, headless frame mean within 300 us; rendered high within 16.7 ms on the "
                "default threads, low within 33 ms on 2 threads\n");
    return failures ? 1 : 0;
}
