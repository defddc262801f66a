/*
 * Draws one finished frame of the active scene into the window's framebuffer, and reads such a
 * frame back or writes it as a PNG. Init has to succeed first: it sets ready_, which Render and
 * ReadPixels check, and a refused render target clears it again. Render gathers the effect
 * settings from the camera's components and takes the internal scale from the governor. It then
 * draws the scene either straight into the window or into sceneTarget_, which a composite pass
 * enlarges, and puts the UI on top at window size. stats_ is emptied at the start of a frame and
 * filled as the passes finish.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <stb_image_write.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenEffect.h"

namespace nl {

namespace {
double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Each step returns at once on failure, so ready_ stays false and Render does nothing.
bool Renderer::Init(GlGetProc getProc, bool desktopGl, std::string* error) {
    // Shared by the laps: each one measures from the end of the lap before and then moves t on, so
    // no time is counted twice.
    double t = NowMs();
    auto lap = [&](double* slot) {
        const double now = NowMs();
        *slot = now - t;
        t = now;
    };
    std::string missing;
    if (!LoadGl(getProc, &missing)) {
        *error = "OpenGL function " + missing + " is missing";
        return false;
    }
    // glGetString gives null when it fails, and a std::string can't be made from that.
    if (const GLubyte* v = glGetString(GL_VERSION)) version_ = reinterpret_cast<const char*>(v);
    if (const GLubyte* r = glGetString(GL_RENDERER)) version_ += std::string(" / ") + reinterpret_cast<const char*>(r);
    lap(&initTimes_.gl);
    if (!scene_.Init(desktopGl, error)) return false;
    lap(&initTimes_.scene);
    if (!post_.Init(desktopGl, error)) return false;
    lap(&initTimes_.post);
    fonts_ = FontLibrary::CreateSystem();
    lap(&initTimes_.fonts);
    // The UI renderer is handed a plain pointer, so the fonts must exist first. fonts_ is declared
    // before ui_ in the class and is therefore destroyed after it.
    ui_ = std::make_unique<UiRenderer>(fonts_.get());
    if (!ui_->Init(desktopGl, error)) return false;
    lap(&initTimes_.ui);
    ready_ = true;
    return true;
}

void Renderer::Render(Engine& engine, int width, int height) {
    if (!ready_) return;
    // A window of size 0 still gives sizes that can be divided by.
    width = std::max(1, width);
    height = std::max(1, height);
    engine.input.screenSize = glm::vec2(float(width), float(height));
    stats_ = RenderStats{};
    Scene* s = engine.scene();
    Camera* cam = s ? Camera::Rendering(*s) : nullptr;
    double t0 = profile ? NowMs() : 0;

    if (cam) {
        stats_.hadCamera = true;
        const RenderSettings& env = s->System<RenderSettings>();
        PostSettings ps;
        // The scene's base look is set first so that an effect on the camera can replace it below.
        ps.vignette = env.baseVignette;
        ps.grain = env.baseGrain;
        for (auto& c : cam->gameObject->components()) {
            auto* e = dynamic_cast<ScreenEffect*>(c.get());
            if (!e || !e->enabled) continue;
            float k = std::max(0.0f, e->intensity);
            switch (e->kind) {
                // Grading and occlusion keep the strongest of several effects, capped at 1.
                // Vignette and grain overwrite: the last enabled one wins, so an intensity of 0
                // turns off a base of 0.35.
                case ScreenEffectKind::ColorGrading: ps.colorGrading = std::max(ps.colorGrading, std::min(k, 1.0f)); break;
                case ScreenEffectKind::AmbientOcclusion: ps.ambientOcclusion = std::max(ps.ambientOcclusion, std::min(k, 1.0f)); break;
                case ScreenEffectKind::Vignette: ps.vignette = k; break;
                case ScreenEffectKind::FilmGrain: ps.grain = k; break;
            }
        }
        RenderQuality q = RenderQuality::For(engine.qualityLevel, ps.ambientOcclusion > 0);
        stats_.quality = q;
        // The bounds go in before the scale is read, so a changed preset counts in this very
        // frame.
        governor_.SetBounds(q.minScale, q.renderScale);
        const float scale = governor_.scale();
        stats_.scale = scale;
        // For example 1280x720 at a scale of 0.75 is drawn at 960x540.
        int rw = std::max(1, int(std::lround(float(width) * scale)));
        int rh = std::max(1, int(std::lround(float(height) * scale)));
        stats_.renderWidth = rw;
        stats_.renderHeight = rh;
        ps.aoSamples = q.aoSamples;
        ps.ditherLevels = q.ditherLevels;
        ps.grain *= q.grainScale;
        // Wrapped every 1000 seconds, because a float loses its fine steps as the time grows.
        ps.time = float(std::fmod(engine.time.unscaledTime, 1000.0));
        ps.nearPlane = cam->nearClipPlane;
        ps.farPlane = cam->farClipPlane;
        auto lap = [&](double* slot) {
            if (!profile) return;
            glFinish();
            double t1 = NowMs();
            *slot = t1 - t0;
            t0 = t1;
        };

        // The effects per fragment, with a background pass for the pixels no object
        // covers; straight into the window at its own resolution, or into a target of
        // the internal size (occlusion reads its depth as a texture) that the composite
        // blows up to the window, darkened by the occlusion.
        const bool direct = rw == width && rh == height && !q.ambientOcclusion;
        // The same choice SceneRenderer::Draw makes for its clear colour, so the two agree.
        const glm::vec3 bg = env.fog ? env.fogColor : glm::vec3(cam->backgroundColor);
        // Below about half the window's pixels the baked copies' vertices cost more than
        // the light they save per pixel.
        scene_.drawBaked = scale >= 0.7f;
        if (direct) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, width, height);
        } else if (sceneTarget_.Ensure(rw, rh, true)) {
            sceneTarget_.Bind();
        } else {
            LogError("renderer: the driver refused a " + std::to_string(rw) + "x" + std::to_string(rh) + " target");
            // Stops this and later frames, so the error is logged once and not per frame.
            ready_ = false;
            return;
        }
        scene_.Draw(*s, *cam, env, q, rw, rh, &ps, [&] { post_.DrawBackground(bg.r, bg.g, bg.b, ps, rw, rh); });
        stats_.scene = scene_.stats();
        lap(&stats_.sceneMs);
        if (!direct) {
            unsigned ao = 0;
            int aw = 0, ah = 0;
            if (q.ambientOcclusion) {
                const int div = std::max(1, q.aoDivisor);
                aw = std::max(1, rw / div), ah = std::max(1, rh / div);
                // Nearest filtering: blocks of a few pixels suit the picture, and a filtered
                // fetch per window pixel costs a software rasteriser a good part of a frame.
                if (!aoTarget_.Ensure(aw, ah, false, false)) {
                    LogError("renderer: the driver refused the occlusion target");
                    ready_ = false;
                    return;
                }
                // Half a world unit at distance 1, in target pixels, with the field of view taken
                // as vertical. At 60 degrees and 540 rows: 270 / (2 * 0.577) is about 234.
                ps.aoRadiusPixels = 0.5f * float(rh) / (2.0f * std::tan(glm::radians(cam->fieldOfView) * 0.5f));
                aoTarget_.Bind();
                post_.ComputeAmbientOcclusion(sceneTarget_.depthTexture(), rw, rh, ps, aw, ah);
                ao = aoTarget_.colorTexture();
            }
            // A textured triangle, not a framebuffer blit: the driver's blit of a scaled
            // copy had the longer tail.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            post_.Composite(sceneTarget_.colorTexture(), rw, rh, ao, aw, ah, width, height);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        lap(&stats_.postMs);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        // Without a camera the window is cleared to black, and the UI of a scene is still drawn
        // over it.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (s) {
        ui_->Draw(*s, width, height);
        stats_.ui = ui_->stats();
    }
    if (profile) {
        glFinish();
        stats_.uiMs = NowMs() - t0;
    }
}

// GL hands rows over from the bottom, so they are copied in reverse: with h = 3, output row 0
// comes from raw row 2. Alpha is forced to opaque. On failure rgba is left as it was.
bool Renderer::ReadPixels(int w, int h, std::vector<uint8_t>* rgba) {
    if (!ready_ || w <= 0 || h <= 0) return false;
    std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    if (glGetError() != GL_NO_ERROR) return false;
    rgba->resize(raw.size());
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        std::copy_n(raw.data() + size_t(h - 1 - y) * row, row, rgba->data() + size_t(y) * row);
        for (size_t x = 3; x < row; x += 4) (*rgba)[size_t(y) * row + x] = 255;
    }
    return true;
}

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba, std::string* error) {
    // A larger buffer is accepted, and just the first w * h pixels are written.
    if (rgba.size() < size_t(w) * size_t(h) * 4) {
        *error = "no pixels to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4)) {
        *error = "can't write " + path;
        return false;
    }
    return true;
}

}  // namespace nl
