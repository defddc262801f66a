#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context (through GLX on X11, the fast
// path under Mesa), falling back to desktop OpenGL 3.3 core. Alt+Enter and F11 toggle
// fullscreen. Events go to an InputMapper; focus and background changes are reported so
// the loop can pause and make stored settings durable.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace nl {

class InputMapper;

struct WindowEvents {
    bool quit = false;
    bool wentToBackground = false;  // focus lost, minimised, or the app backgrounded
    bool cameToForeground = false;
    bool terminating = false;       // the OS is ending the app: save now
};

class SdlWindow {
public:
    struct Config {
        std::string title = "Nightlatch";
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };
    // Null with a reason (no display, no GL) in *error.
    static std::unique_ptr<SdlWindow> Open(const Config& config, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event; waits up to waitMs for the first when asked (a paused
    // game sleeps here instead of spinning).
    WindowEvents Poll(InputMapper& input, int waitMs = 0);
    // Makes SDL's relative mouse mode follow the mapper's capture.
    void SyncMouseCapture(const InputMapper& input);

    glm::ivec2 drawableSize() const;
    void Swap();
    void ToggleFullscreen();
    bool fullscreen() const;
    bool desktopGl() const { return desktopGl_; }
    const std::string& contextDescription() const { return context_; }

    static void* GetProcAddress(const char* name);
    // SDL's per-user folder for the game ("" if SDL has none).
    static std::string PrefPath();
    static bool OpenUrl(const std::string& url);

private:
    SdlWindow() = default;
    void OpenControllers();

    void* window_ = nullptr;   // SDL_Window
    void* context_gl_ = nullptr;  // SDL_GLContext
    bool desktopGl_ = false;
    bool captured_ = false;
    std::string context_;
    std::vector<void*> controllers_;  // SDL_GameController
};

}  // namespace nl
