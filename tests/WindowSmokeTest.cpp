// The real window: a frame of a small test room with an English and a Chinese label is
// written as a PNG and checked for the 3D view and glyph pixels where the labels are.
// Needs a display: CTest's window.smoke runs these under xvfb-run; without one they skip.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/Windowed.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/HaveDisplay.h"
#include "engine/ui/UISystem.h"

namespace nl {
namespace {

namespace fs = std::filesystem;

using test::HaveDisplay;

// Gives each test its own empty directory. The process id keeps parallel runs apart, and
// remove_all clears what an earlier run with the same id may have left.
fs::path TempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("nl-window-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Canvas units (1920 x 1080): a dark panel over the left half, labels in it; the right
// half shows the room: a green glowing box in front of the camera.
void BuildTestUi(Scene& s) {
    GameObject* camObj = s.CreateObject("Camera");
    camObj->transform.localPosition = {0, 1, -4};
    camObj->AddComponent<Camera>();
    auto glow = MakeMaterial({0.2f, 0.2f, 0.2f, 1});
    // Green far outweighs red and blue here, which is what lets the test recognise the box by
    // comparing channels.
    glow->emissionColor = {0.1f, 0.8f, 0.2f, 1};
    glow->EnableKeyword("_EMISSION");
    GameObject* box = s.CreateObject("Box");
    box->transform.localPosition = {0, 1, 0};
    box->transform.localScale = {8, 4, 1};
    box->AddComponent<MeshRenderer>(PrimitiveType::Box, glow);
    s.CreateObject("Lamp")->AddComponent<Light>();

    GameObject* canvas = s.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* panel = s.CreateObject("Panel", canvas);
    auto* prt = panel->AddComponent<RectTransform>();
    // Anchors from 0 to half the width with no extra size make the panel exactly 960 units wide,
    // so x = 480 is its centre for the labels below.
    prt->anchorMin = {0, 0};
    prt->anchorMax = {0.5f, 1};
    prt->sizeDelta = {0, 0};
    panel->AddComponent<Image>()->color = {0.04f, 0.04f, 0.05f, 1};
    auto label = [&](const char* name, const char* text, float y) {
        GameObject* o = s.CreateObject(name, panel);
        // Places the label by its centre: x runs 80..880, and y = 300 gives 200..400. At a quarter
        // scale that is the 20..220 by 50..100 pixel area the test measures; y = 700 gives
        // 150..200.
        o->AddComponent<RectTransform>()->Place(0, 0, 480, y, 800, 200);
        auto* t = o->AddComponent<Text>();
        t->text = text;
        t->fontSize = 120;
        t->color = {1, 1, 1, 1};
    };
    label("English", "Door", 300);
    label("Chinese", "\xe9\x92\xa5\xe5\x8c\x99", 700);  // 钥匙
}

struct Png {
    int w = 0, h = 0;
    // Owns the pixels that stb allocated and frees them with stb's own function. It stays null
    // when loading fails, so tests check it before calling at().
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
    // Four bytes per pixel, rows from the top, with no bounds check: callers must keep x below w
    // and y below h.
    const unsigned char* at(int x, int y) const { return px.get() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
    // Share of pixels in the rectangle brighter than a glyph's ink threshold.
    double Bright(int x0, int y0, int x1, int y1) const {
        int n = 0, bright = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                const unsigned char* p = at(x, y);
                // Takes the integer mean of red, green and blue. White text passes 150 easily,
                // while the panel's colour of about 0.04 stays far below it.
                bright += (p[0] + p[1] + p[2]) / 3 > 150;
            }
        // An empty rectangle gives 0 and avoids a division by zero.
        return n ? double(bright) / n : 0;
    }
};

Png Load(const fs::path& file) {
    Png p;
    int n = 0;
    // The last argument forces RGBA whatever the file holds, which at() relies on; n only receives
    // the file's own channel count.
    p.px.reset(stbi_load(file.c_str(), &p.w, &p.h, &n, 4));
    return p;
}

// A window of the given size with the renderer on it, for the tests that read back what
// it drew.
struct RenderWindow {
    std::unique_ptr<SdlWindow> window;
    Renderer renderer;
    glm::ivec2 size{0, 0};

    void Open(int width, int height) {
        SdlWindow::Config cfg;
        cfg.width = width;
        cfg.height = height;
        cfg.vsync = false;
        std::string error;
        window = SdlWindow::Open(cfg, &error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(renderer.Init(&SdlWindow::GetProcAddress, window->desktopGl(), &error)) << error;
        size = window->drawableSize();
    }
};

TEST(WindowSmoke, DrawsTheRoomAndGlyphsOfBothLabels) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    fs::path dir = TempDir("ui");
    Options o;
    o.screenshotFile = (dir / "shot.png").string();
    o.screenshotFrame = 3;
    // 480x270 is exactly a quarter of the 1920x1080 canvas, so unit positions turn into whole
    // pixels.
    o.width = 480;
    o.height = 270;
    o.dataDir = (dir / "data").string();
    o.fresh = true;
    o.startScene = "test ui";
    WindowHooks hooks;
    // The name must match startScene above for this room to be the one that opens.
    hooks.registerScenes = [](SceneManager& s) { s.Register("test ui", BuildTestUi); };
    ASSERT_EQ(RunWindowed(o, hooks), 0);
    Png png = Load(o.screenshotFile);
    ASSERT_TRUE(png.px) << "no PNG at " << o.screenshotFile;
    ASSERT_EQ(png.w, 480);
    ASSERT_EQ(png.h, 270);

    // The 3D view: the glowing green box in the right half.
    const unsigned char* c = png.at(360, 135);
    EXPECT_GT(int(c[1]), int(c[0]) + 60) << "right half is not the green box";
    EXPECT_GT(int(c[1]), int(c[2]) + 60);
    // Canvas scale 0.25: "Door" sits in x 20..220, y 50..100 and the Chinese label in
    // y 150..200; both hold ink, neither is a filled block, and the panel between is dark.
    double english = png.Bright(20, 50, 220, 100);
    double chinese = png.Bright(20, 150, 220, 200);
    // The lower bound catches missing glyphs, the upper one a label drawn as a solid rectangle.
    EXPECT_GT(english, 0.03);
    EXPECT_LT(english, 0.5);
    EXPECT_GT(chinese, 0.03);
    EXPECT_LT(chinese, 0.5);
    EXPECT_LT(png.Bright(20, 110, 220, 140), 0.001);
    EXPECT_LT(png.Bright(20, 215, 220, 265), 0.001);
    // A failed ASSERT returns before this line, so the picture is then kept as well.
    if (!std::getenv("NL_KEEP_SHOTS")) fs::remove_all(dir);  // keep them to look at
}

// A grey wall 4 m in front of the camera, no ambient light, no fog, no screen effects,
// lit by one light of the given kind: where the light reaches, the wall is bright.
// `decoys` lamps 2.5 m in front of it reach no part of it with their 2 m.
void BuildLitWall(Scene& s, LightType type, glm::vec3 at, glm::vec3 eulerDegrees, float range, float spotAngle, int decoys) {
    auto& env = s.System<RenderSettings>();
    env.ambientLight = glm::vec3(0.0f);
    env.fog = false;
    env.baseVignette = 0;
    env.baseGrain = 0;
    GameObject* camObj = s.CreateObject("Camera");
    camObj->transform.localPosition = {0, 1, -4};
    camObj->AddComponent<Camera>()->fieldOfView = 60;
    GameObject* wall = s.CreateObject("Wall");
    wall->transform.localPosition = {0, 1, 0.1f};
    wall->transform.localScale = {12, 6, 0.2f};
    wall->AddComponent<MeshRenderer>(PrimitiveType::Box, MakeMaterial({0.6f, 0.6f, 0.6f, 1}));
    GameObject* lamp = s.CreateObject("Lamp");
    lamp->transform.localPosition = at;
    lamp->transform.SetLocalEulerAngles(eulerDegrees);
    auto* l = lamp->AddComponent<Light>();
    l->type = type;
    l->range = range;
    l->spotAngle = spotAngle;
    l->intensity = 2.5f;
    for (int i = 0; i < decoys; ++i) {
        GameObject* d = s.CreateObject("Decoy");
        d->transform.localPosition = {0.3f * float(i % 2) - 0.15f, 1.0f + 0.3f * float(i / 2) - 0.15f, -2.5f};
        auto* dl = d->AddComponent<Light>();
        dl->range = 2.0f;
        dl->intensity = 2.5f;
    }
}

TEST(WindowSmoke, EachKindOfLightShinesWhereItReachesAndNowhereElse) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    // Screen places (of 320 x 180) of wall points at height 1: x = -2 m, 0, +3 m.
    struct Case {
        const char* what;
        LightType type;
        glm::vec3 at, euler;
        float range, spotAngle;
        bool left, middle, right;  // lit there
        int decoys = 0;
        int quality = 1;  // 0: low, four lights an object
    };
    const Case cases[] = {
        {"a lamp near the left of the wall, out of reach of the right", LightType::Point, {-2, 1, -1}, {0, 0, 0}, 3, 45, true, false, false},
        {"a narrow spot from the camera", LightType::Spot, {0, 1, -4}, {0, 0, 0}, 10, 20, false, true, false},
        {"a spot turned to the right", LightType::Spot, {0, 1, -4}, {0, 36.9f, 0}, 10, 20, false, false, true},
        {"sunlight onto the wall", LightType::Directional, {0, 5, -50}, {0, 0, 0}, 1, 45, true, true, true},
        {"sunlight onto the wall's back", LightType::Directional, {0, 5, 50}, {0, 180, 0}, 1, 45, false, false, false},
        // Four lamps nearer the wall's middle than a lamp at its right, none reaching it:
        // the one that does keeps its place among the four an object gets on low.
        {"a lamp by the right among lamps that fall short", LightType::Point, {3.0f, 1, -0.5f}, {0, 0, 0}, 2, 45, false, false, true, 4, 0},
    };
    const int xs[3] = {80, 160, 280};  // -2 m, 0 and +3 m at 4 m with a 60 degree view and 16:9
    // One window for every case (a virtual display resets between clients).
    RenderWindow w;
    ASSERT_NO_FATAL_FAILURE(w.Open(320, 180));
    Renderer& renderer = w.renderer;
    const glm::ivec2 size = w.size;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessPlatform platform;
        Engine engine(platform);
        engine.qualityLevel = c.quality;
        engine.scenes.Register("lit wall",
                               [&c](Scene& scene) { BuildLitWall(scene, c.type, c.at, c.euler, c.range, c.spotAngle, c.decoys); });
        engine.scenes.LoadNow(0);
        engine.Frame(1.0 / 60.0);
        renderer.Render(engine, size.x, size.y);
        std::vector<uint8_t> px;
        ASSERT_TRUE(renderer.ReadPixels(size.x, size.y, &px));
        const bool lit[3] = {c.left, c.middle, c.right};
        for (int i = 0; i < 3; ++i) {
            const uint8_t green = px[(size_t(size.y / 2) * size_t(size.x) + size_t(xs[i] * size.x / 320)) * 4 + 1];
            if (lit[i])
                EXPECT_GT(int(green), 40) << "dark at x " << xs[i];
            else
                EXPECT_LT(int(green), 12) << "lit at x " << xs[i];
        }
        engine.Shutdown();
    }
}

// A corner of a room (wall, floor, a turned crate, a ball) lit by two of the level's
// fixed lamps, a point and a spot, and nothing else.
struct LampRoom {
    GameObject* point = nullptr;
    GameObject* spot = nullptr;
};
LampRoom BuildLampRoom(Scene& s) {
    auto& env = s.System<RenderSettings>();
    env.ambientLight = glm::vec3(0.02f);
    env.fog = false;
    env.baseVignette = 0;
    env.baseGrain = 0;
    GameObject* camObj = s.CreateObject("Camera");
    camObj->transform.localPosition = {0, 1.5f, -4};
    camObj->transform.SetLocalEulerAngles({15, 0, 0});
    camObj->AddComponent<Camera>()->fieldOfView = 60;
    auto solid = [&](PrimitiveType t, glm::vec3 at, glm::vec3 size, glm::vec3 euler) {
        GameObject* o = s.CreateObject("Piece");
        o->transform.localPosition = at;
        o->transform.localScale = size;
        o->transform.SetLocalEulerAngles(euler);
        o->AddComponent<MeshRenderer>(t, MakeMaterial({0.6f, 0.6f, 0.6f, 1}));
    };
    solid(PrimitiveType::Box, {0, 2, 0.1f}, {12, 6, 0.2f}, {0, 0, 0});
    solid(PrimitiveType::Box, {0, -0.1f, -2}, {12, 0.2f, 8}, {0, 0, 0});
    solid(PrimitiveType::Box, {1.2f, 0.5f, -1.5f}, {1, 1, 1}, {0, 30, 0});
    solid(PrimitiveType::Sphere, {-1.3f, 0.3f, -2}, glm::vec3(0.6f), {0, 0, 0});
    LampRoom room;
    room.point = s.CreateObject("Lamp");
    room.point->transform.localPosition = {-1.5f, 2.2f, -0.6f};
    auto* p = room.point->AddComponent<Light>();
    p->range = 4.0f;
    p->intensity = 2.0f;
    p->color = {1.0f, 0.85f, 0.6f};
    p->baked = true;
    room.spot = s.CreateObject("Spot");
    room.spot->transform.localPosition = {1.5f, 3.0f, -2.5f};
    room.spot->transform.SetLocalEulerAngles({60, 0, 0});
    auto* sp = room.spot->AddComponent<Light>();
    sp->type = LightType::Spot;
    sp->range = 6.0f;
    sp->spotAngle = 60.0f;
    sp->intensity = 2.0f;
    sp->baked = true;
    return room;
}

struct Picture {
    std::vector<uint8_t> px;
    double Mean() const {
        double sum = 0;
        for (size_t i = 0; i < px.size(); i += 4) sum += px[i] + px[i + 1] + px[i + 2];
        return sum / double(px.size() / 4 * 3);
    }
    // Mean absolute difference per channel, and the share of pixels off by more than 24.
    std::pair<double, double> Against(const Picture& o) const {
        double sum = 0;
        size_t far = 0;
        for (size_t i = 0; i < px.size(); i += 4) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int d = std::abs(int(px[i + size_t(c)]) - int(o.px[i + size_t(c)]));
                sum += d;
                worst = std::max(worst, d);
            }
            if (worst > 24) ++far;
        }
        return {sum / double(px.size() / 4 * 3), double(far) / double(px.size() / 4)};
    }
};

TEST(WindowSmoke, FixedLampsBakedIntoStillGeometryLightItAsPerPixelLightDoes) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    RenderWindow w;
    ASSERT_NO_FATAL_FAILURE(w.Open(320, 180));
    Renderer& renderer = w.renderer;
    const glm::ivec2 size = w.size;
    HeadlessPlatform platform;
    Engine engine(platform);
    engine.qualityLevel = 1;
    LampRoom room;
    engine.scenes.Register("lamp room", [&](Scene& s) { room = BuildLampRoom(s); });
    engine.scenes.LoadNow(0);
    auto draw = [&](bool baked) {
        renderer.scene().bakeStaticLights = baked;
        engine.Frame(1.0 / 60.0);
        renderer.Render(engine, size.x, size.y);
        Picture p;
        EXPECT_TRUE(renderer.ReadPixels(size.x, size.y, &p.px));
        return p;
    };
    auto* point = room.point->GetComponent<Light>();
    // The lamps as they shine, dimmed by a flicker, one of them switched off, and the
    // point lamp carried across the room (per pixel while it moves, baked again once it
    // has rested where it was put): the baked picture keeps the per-pixel one's look.
    struct Case {
        const char* what;
        std::function<void()> change;
        int restFrames;
    };
    const Case cases[] = {
        {"both lamps steady", [] {}, 0},
        {"the point lamp dimmed by its flicker", [&] { point->intensity = 0.5f; }, 0},
        {"the spot switched off", [&] { room.spot->SetActive(false); }, 0},
        {"the point lamp moved", [&] { room.point->transform.localPosition = {1.0f, 1.8f, -1.0f}; }, 0},
        {"the point lamp moved and rested", [&] { room.point->transform.localPosition = {-0.5f, 2.0f, -0.8f}; }, 70},
    };
    const Picture steady = draw(false);
    ASSERT_GT(steady.Mean(), 12.0) << "the reference room is lit";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(true);  // the baked state before the change
        c.change();
        for (int i = 0; i < c.restFrames; ++i) draw(true);
        const Picture baked = draw(true);
        EXPECT_GT(renderer.stats().scene.bakedObjects, 0) << "the still pieces draw baked";
        const Picture reference = draw(false);
        const auto [mean, far] = baked.Against(reference);
        EXPECT_LT(mean, 1.5) << "baked mean brightness " << baked.Mean() << " against " << reference.Mean();
        EXPECT_LT(far, 0.01);
    }
    // Each change shows: the dimmed lamp and the switched-off spot darken the room.
    EXPECT_LT(draw(true).Mean(), steady.Mean() - 3.0);
    engine.Shutdown();
}

// A floor meeting a wall straight ahead under an even ambient light, the camera's
// ambient occlusion on or off: the darkening along the crease.
void BuildCrease(Scene& s, bool occlusion) {
    auto& env = s.System<RenderSettings>();
    env.ambientLight = glm::vec3(0.6f);
    env.fog = false;
    env.baseVignette = 0;
    env.baseGrain = 0;
    GameObject* camObj = s.CreateObject("Camera");
    camObj->transform.localPosition = {0, 1.2f, -3};
    camObj->transform.SetLocalEulerAngles({12, 0, 0});
    camObj->AddComponent<Camera>()->fieldOfView = 60;
    auto* ao = camObj->AddComponent<ScreenEffect>();
    ao->kind = ScreenEffectKind::AmbientOcclusion;
    ao->enabled = occlusion;
    for (auto [at, size] : {std::pair{glm::vec3(0, 2, 0.1f), glm::vec3(12, 6, 0.2f)},
                            std::pair{glm::vec3(0, -0.1f, -3), glm::vec3(12, 0.2f, 8)}}) {
        GameObject* o = s.CreateObject("Piece");
        o->transform.localPosition = at;
        o->transform.localScale = size;
        o->AddComponent<MeshRenderer>(PrimitiveType::Box, MakeMaterial({0.7f, 0.7f, 0.7f, 1}));
    }
}

TEST(WindowSmoke, OcclusionDarkensACreaseEvenlyAlongIt) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    RenderWindow w;
    ASSERT_NO_FATAL_FAILURE(w.Open(480, 270));
    Renderer& renderer = w.renderer;
    const glm::ivec2 size = w.size;
    auto draw = [&](bool occlusion) {
        HeadlessPlatform platform;
        Engine engine(platform);
        engine.qualityLevel = 1;
        engine.scenes.Register("crease", [occlusion](Scene& s) { BuildCrease(s, occlusion); });
        engine.scenes.LoadNow(0);
        engine.Frame(1.0 / 60.0);
        renderer.Render(engine, size.x, size.y);
        std::vector<uint8_t> px;
        EXPECT_TRUE(renderer.ReadPixels(size.x, size.y, &px));
        engine.Shutdown();
        return px;
    };
    const std::vector<uint8_t> plain = draw(false), shaded = draw(true);
    ASSERT_EQ(plain.size(), shaded.size());
    auto green = [&](const std::vector<uint8_t>& px, int x, int y) { return int(px[(size_t(y) * size_t(size.x) + size_t(x)) * 4 + 1]); };
    // The crease: the row where the darkening is deepest, in the middle third of the width.
    int creaseRow = -1, deepest = 0;
    for (int y = 0; y < size.y; ++y) {
        int sum = 0;
        for (int x = size.x / 3; x < 2 * size.x / 3; ++x) sum += green(plain, x, y) - green(shaded, x, y);
        if (sum > deepest) deepest = sum, creaseRow = y;
    }
    ASSERT_GE(creaseRow, 0) << "no darkening anywhere";
    const double meanDark = double(deepest) / double(size.x / 3);
    EXPECT_GT(meanDark, 6.0) << "the crease is darkened";
    // Along the crease, blocks of eight columns (the dither's pattern averages out in each)
    // darken alike: no speckles.
    std::vector<double> blocks;
    for (int x0 = size.x / 6; x0 + 8 <= 5 * size.x / 6; x0 += 8) {
        double d = 0;
        for (int y = creaseRow - 1; y <= creaseRow + 1; ++y)
            for (int x = x0; x < x0 + 8; ++x) d += green(plain, x, y) - green(shaded, x, y);
        blocks.push_back(d / 24.0);
    }
    const auto [lo, hi] = std::minmax_element(blocks.begin(), blocks.end());
    EXPECT_LT(*hi - *lo, 0.35 * meanDark + 2.0) << "darkening along the crease from " << *lo << " to " << *hi;
    // Away from the crease the flat wall and the flat floor keep their shade.
    for (int y : {size.y / 6, size.y - 4}) {
        int diff = 0;
        for (int x = size.x / 3; x < 2 * size.x / 3; ++x) diff = std::max(diff, std::abs(green(plain, x, y) - green(shaded, x, y)));
        EXPECT_LE(diff, 6) << "flat surface darkened at row " << y;
    }
}

// Every label shown at the screenshot frame, as a pixel rectangle.
struct Label {
    std::string name, text;
    int x0, y0, x1, y1;
};
// Needs a live engine with a loaded scene, so it is called from the screenshot hook. The result
// holds copies of names, texts and pixel bounds and can be used after the engine is gone.
std::vector<Label> ShownLabels(Engine& engine) {
    std::vector<Label> out;
    Scene& s = *engine.scene();
    UISystem& ui = s.System<UISystem>();
    glm::vec2 screen = engine.input.screenSize;
    for (GameObject* o : s.Objects()) {
        auto* t = o->GetComponent<Text>();
        auto* rt = o->GetComponent<RectTransform>();
        // Leaves out labels that would show no ink: inactive, disabled, empty or more than half
        // transparent.
        if (!t || !rt || !o->activeInHierarchy() || !t->enabled || t->text.empty() || t->color.a < 0.5f) continue;
        Rect r = rt->CanvasRect();
        float k = ui.ScaleOf(*o);
        Label l{o->name, t->text, int(r.min.x * k), int(r.min.y * k), int(r.max.x * k), int(r.max.y * k)};
        // Clamping to the screen keeps Ink from reading outside the picture, as long as the PNG
        // has the size of the screen.
        l.x0 = std::clamp(l.x0, 0, int(screen.x)), l.x1 = std::clamp(l.x1, 0, int(screen.x));
        l.y0 = std::clamp(l.y0, 0, int(screen.y)), l.y1 = std::clamp(l.y1, 0, int(screen.y));
        // Dropping slivers of 4 px or less also means that Ink is never handed an empty rectangle,
        // for which it would have no most common colour.
        if (l.x1 - l.x0 > 4 && l.y1 - l.y0 > 4) out.push_back(l);
    }
    return out;
}

// Pixels in the rectangle that stand out from its most common colour: the glyphs.
int Ink(const Png& png, const Label& l) {
    std::map<uint32_t, int> counts;
    for (int y = l.y0; y < l.y1; ++y)
        for (int x = l.x0; x < l.x1; ++x) {
            const unsigned char* p = png.at(x, y);
            // Dividing by 8 pools nearly equal shades, so a slightly uneven background still
            // counts as one colour. For example (200, 100, 50) is packed as 25, 12 and 6.
            ++counts[(uint32_t(p[0] / 8) << 16) | (uint32_t(p[1] / 8) << 8) | uint32_t(p[2] / 8)];
        }
    uint32_t mode = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    int ink = 0;
    for (int y = l.y0; y < l.y1; ++y)
        for (int x = l.x0; x < l.x1; ++x) {
            const unsigned char* p = png.at(x, y);
            // Unpacks the colour and multiplies by 8 again. That gives the low end of each step,
            // at most 7 below the real value, which matters little against the threshold of 80.
            // The channel that differs most decides.
            int d = std::max({std::abs(int(p[0]) - int((mode >> 16) * 8)), std::abs(int(p[1]) - int(((mode >> 8) & 0xFF) * 8)),
                              std::abs(int(p[2]) - int((mode & 0xFF) * 8))});
            ink += d > 80;
        }
    return ink;
}

// Looks for the main block of Chinese characters only, so fullwidth punctuation such as U+FF0C
// does not count by itself.
bool HasChinese(const std::string& utf8) {
    for (char32_t c : DecodeUtf8(utf8))
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return false;
}

// The main menu in English (a fresh install) and in Chinese (chosen before): every label
// it shows holds glyphs.
TEST(WindowSmoke, MenuLabelsShowTheirGlyphsInEnglishAndChinese) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    for (bool chinese : {false, true}) {
        fs::path dir = TempDir(chinese ? "menu-zh" : "menu-en");
        if (chinese) {
            // The language choice is stored before the game starts and flushed to disk, so that
            // the run below finds it in the same data directory. The English pass starts with an
            // empty directory.
            Settings st;
            st.Open((dir / "data").string());
            st.SetInt("English", 0);
            st.SetInt("cin", 1);
            ASSERT_TRUE(st.Flush());
        }
        Options o;
        o.screenshotFile = (dir / "menu.png").string();
        o.screenshotFrame = 30;
        o.width = 640;
        o.height = 360;
        o.dataDir = (dir / "data").string();
        std::vector<Label> labels;
        WindowHooks hooks;
        hooks.atScreenshot = [&](Engine& e) {
            // A failing ASSERT here leaves only the lambda. The labels then stay empty, and the
            // size check after the run ends the test.
            ASSERT_EQ(e.scene()->name(), "0menu");
            labels = ShownLabels(e);
        };
        ASSERT_EQ(RunWindowed(o, hooks), 0);
        Png png = Load(o.screenshotFile);
        ASSERT_TRUE(png.px);
        ASSERT_GE(labels.size(), 4u) << "the menu shows its buttons' labels";
        int chineseLabels = 0;
        for (const Label& l : labels) {
            chineseLabels += HasChinese(l.text);
            int area = (l.x1 - l.x0) * (l.y1 - l.y0);
            int ink = Ink(png, l);
            EXPECT_GE(ink, 6) << l.name << " \"" << l.text << "\" has no glyphs";
            // Multiplies before dividing because this is integer arithmetic: 6 / 10 on its own
            // would be 0.
            EXPECT_LT(ink, area * 6 / 10) << l.name << " is a filled block";
        }
        if (chinese) {
            EXPECT_GE(chineseLabels, 4) << "the menu did not switch to Chinese";
        }
        if (!std::getenv("NL_KEEP_SHOTS")) fs::remove_all(dir);
    }
}

TEST(WindowSmoke, TheGameWritesAScreenshotOfTheMenuAndQuits) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    fs::path dir = TempDir("exe");
    // Runs the built program as a separate process through the shell. The quotes allow spaces in
    // paths, and 2>&1 brings error output into the one pipe popen reads, so failures can print it.
    std::string cmd = std::string("'") + NL_NIGHTLATCH_EXE + "' --screenshot '" + (dir / "menu.png").string() +
                      "' --frames 5 --size 320x180 --fresh --data-dir '" + (dir / "data").string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p)) out += buf;
    // The output is read to its end first, so the child cannot block on a full pipe. The status is
    // 0 only when the program exited normally with code 0.
    int rc = pclose(p);
    EXPECT_EQ(rc, 0) << out;
    Png png = Load(dir / "menu.png");
    ASSERT_TRUE(png.px) << out;
    EXPECT_EQ(png.w, 320);
    EXPECT_EQ(png.h, 180);
    if (!std::getenv("NL_KEEP_SHOTS")) fs::remove_all(dir);  // keep them to look at
}

// F5 in the window builds the scene again in level work (--levels), and does nothing
// otherwise. A keyboard presses it: the key's events come through SDL as a real one's do.
int gReloadBuilds = 0;
// Kept outside the behaviour because a rebuild creates a new F5Presser whose frame count starts at
// 0. Without this flag it would press again at its third frame and the scene would rebuild over
// and over.
bool gF5Pressed = false;

struct F5Presser : Behaviour {
    int frames = 0;
    void Update() override {
        ++frames;
        SDL_Event e{};
        e.key.keysym.scancode = SDL_SCANCODE_F5;
        if (frames == 3 && !gF5Pressed) {
            e.type = SDL_KEYDOWN;
            SDL_PushEvent(&e);
            gF5Pressed = true;
        } else if (frames == 5) {
            // The release depends only on the frame count, not on the flag. When the scene is
            // rebuilt before the first presser gets this far, the new one still lets the key go at
            // its own fifth frame.
            e.type = SDL_KEYUP;
            SDL_PushEvent(&e);
        }
    }
};

TEST(WindowSmoke, F5RebuildsTheSceneOnlyInLevelWork) {
    if (!HaveDisplay()) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    for (bool levels : {false, true}) {
        fs::path dir = TempDir(levels ? "f5-levels" : "f5");
        gReloadBuilds = 0;
        gF5Pressed = false;
        Options o;
        o.screenshotFile = (dir / "shot.png").string();
        // Twenty frames leave room for the press at frame 3, the rebuild and the new presser's
        // release.
        o.screenshotFrame = 20;
        o.width = 320;
        o.height = 180;
        o.dataDir = (dir / "data").string();
        o.fresh = true;
        o.startScene = "reload room";
        // Setting a levels directory is the only difference between the two passes.
        if (levels) o.levelsDir = dir.string();
        WindowHooks hooks([](SceneManager& m) {
            m.Register("reload room", [](Scene& s) {
                ++gReloadBuilds;
                s.CreateObject("Camera")->AddComponent<Camera>();
                s.CreateObject("Presser")->AddComponent<F5Presser>();
            });
        });
        ASSERT_EQ(RunWindowed(o, hooks), 0);
        // Shows that the key was really sent, so a count of 1 in the plain pass means it was
        // ignored. With levels the count is 2: the first load and one rebuild.
        EXPECT_TRUE(gF5Pressed);
        EXPECT_EQ(gReloadBuilds, levels ? 2 : 1) << (levels ? "with --levels" : "without --levels");
        fs::remove_all(dir);
    }
}

// Runs the game with the given environment changes (env's arguments); returns what it printed.
std::string RunGameWith(const std::string& env, int* rc) {
    std::string cmd = "env " + env + " '" + NL_NIGHTLATCH_EXE + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) {
        *rc = -1;
        return "popen failed: " + cmd;
    }
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p)) out += buf;
    *rc = pclose(p);
    return out;
}

TEST(WindowSmoke, WithoutADisplayTheGamePointsToHeadless) {
    int rc = 0;
    const std::string out = RunGameWith("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", &rc);
    EXPECT_NE(rc, 0);
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

// A display that is named but does not answer is reported as such, not as a missing name.
TEST(WindowSmoke, ADisplayThatDoesNotAnswerIsNamedInTheMessage) {
    int rc = 0;
    const std::string out = RunGameWith("-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:65123", &rc);
    EXPECT_NE(rc, 0);
    EXPECT_NE(out.find("DISPLAY is \":65123\" but no display server answered"), std::string::npos) << out;
    EXPECT_EQ(out.find("are not set"), std::string::npos) << out;
    EXPECT_NE(out.find("--headless"), std::string::npos) << out;
}

}  // namespace
}  // namespace nl
