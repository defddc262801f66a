#pragma once
// The frame's picture: the rendering camera's view of the active scene at the internal
// resolution (the preset's, lowered by the governor when frames run long) with the
// screen effects, blown up to the window, then the UI at full resolution. Renders
// into the current context's default framebuffer; knows nothing of windows.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PostProcess.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ResolutionGovernor.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/UiRenderer.h"

namespace nl {

class Engine;
class FontLibrary;

using GlGetProc = void* (*)(const char* name);

struct RenderStats {
    SceneStats scene;
    UiStats ui;
    RenderQuality quality;
    int renderWidth = 0, renderHeight = 0;
    float scale = 1.0f;  // internal resolution relative to the window, as the governor set it
    bool hadCamera = false;
    // Filled when profiling: milliseconds of each pass, measured with glFinish between.
    double sceneMs = 0, postMs = 0, uiMs = 0;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Loads GL through getProc and builds the shaders and the font library. False with a
    // reason when the context can't run them.
    bool Init(GlGetProc getProc, bool desktopGl, std::string* error);

    // Draws a frame of width x height pixels. Sets the engine's input.screenSize to it so
    // the UI lays out (and takes pointers) at the size it is drawn.
    void Render(Engine& engine, int width, int height);

    // The default framebuffer as RGBA rows from the top.
    bool ReadPixels(int width, int height, std::vector<uint8_t>* rgba);

    const RenderStats& stats() const { return stats_; }
    FontLibrary* fonts() const { return fonts_.get(); }
    UiRenderer& ui() { return *ui_; }
    SceneRenderer& scene() { return scene_; }
    // Adapts the internal resolution to the frame times the caller reports.
    ResolutionGovernor& governor() { return governor_; }
    std::string glVersion() const { return version_; }

    bool profile = false;  // split the frame time by pass (slower: waits for the GPU)

    // Where Init's time went, in milliseconds: loading the GL functions, building the
    // scene's shaders, the screen passes' shaders, finding and opening the fonts, the UI.
    struct InitTimes {
        double gl = 0, scene = 0, post = 0, fonts = 0, ui = 0;
    };
    const InitTimes& initTimes() const { return initTimes_; }

private:
    std::unique_ptr<FontLibrary> fonts_;
    SceneRenderer scene_;
    PostProcess post_;
    std::unique_ptr<UiRenderer> ui_;
    RenderTarget sceneTarget_, aoTarget_;
    ResolutionGovernor governor_;
    RenderStats stats_;
    std::string version_;
    InitTimes initTimes_;
    bool ready_ = false;
};

// Writes RGBA rows from the top as a PNG file.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, std::string* error);

}  // namespace nl
