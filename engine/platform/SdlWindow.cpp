/*
 * Opens the game's window with an OpenGL context and turns SDL's events into InputMapper calls and
 * a few window flags. Open first finds a working display, then tries OpenGL ES 3.0 and after it
 * desktop 3.3, and returns a window only when a context exists. Each Poll drains the event queue
 * into the mapper and then brings SDL's mouse mode in line with what the mapper decided. The
 * window object owns the SDL session: its destructor shuts SDL down, so nothing of SDL may be used
 * after it.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/InputMapper.h"

namespace nl {

namespace {

// Goes by scancode, which names a key's place on the keyboard, so W A S D keep their shape on
// other layouts. For a key not listed it returns false and leaves *out unset, so callers must test
// the result first.
bool MapKey(SDL_Scancode sc, Key* out) {
    switch (sc) {
        case SDL_SCANCODE_W: *out = Key::W; return true;
        case SDL_SCANCODE_A: *out = Key::A; return true;
        case SDL_SCANCODE_S: *out = Key::S; return true;
        case SDL_SCANCODE_D: *out = Key::D; return true;
        case SDL_SCANCODE_UP: *out = Key::Up; return true;
        case SDL_SCANCODE_DOWN: *out = Key::Down; return true;
        case SDL_SCANCODE_LEFT: *out = Key::Left; return true;
        case SDL_SCANCODE_RIGHT: *out = Key::Right; return true;
        case SDL_SCANCODE_LSHIFT: *out = Key::LeftShift; return true;
        case SDL_SCANCODE_LCTRL: *out = Key::LeftCtrl; return true;
        case SDL_SCANCODE_E: *out = Key::E; return true;
        case SDL_SCANCODE_Q: *out = Key::Q; return true;
        case SDL_SCANCODE_R: *out = Key::R; return true;
        case SDL_SCANCODE_F: *out = Key::F; return true;
        case SDL_SCANCODE_C: *out = Key::C; return true;
        case SDL_SCANCODE_SPACE: *out = Key::Space; return true;
        case SDL_SCANCODE_ESCAPE: *out = Key::Escape; return true;
        // Both Enter keys feed one Key, so letting go of either reads as a release even while the
        // other is held.
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: *out = Key::Enter; return true;
        case SDL_SCANCODE_TAB: *out = Key::Tab; return true;
        case SDL_SCANCODE_F1: *out = Key::F1; return true;
        case SDL_SCANCODE_F2: *out = Key::F2; return true;
        case SDL_SCANCODE_F3: *out = Key::F3; return true;
        case SDL_SCANCODE_F5: *out = Key::F5; return true;
        case SDL_SCANCODE_F11: *out = Key::F11; return true;
        case SDL_SCANCODE_1: *out = Key::Num1; return true;
        case SDL_SCANCODE_2: *out = Key::Num2; return true;
        case SDL_SCANCODE_3: *out = Key::Num3; return true;
        default: return false;
    }
}

bool MapPadButton(Uint8 b, GamepadButton* out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: *out = GamepadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: *out = GamepadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: *out = GamepadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: *out = GamepadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_START: *out = GamepadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_BACK: *out = GamepadButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: *out = GamepadButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: *out = GamepadButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: *out = GamepadButton::DPadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: *out = GamepadButton::DPadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: *out = GamepadButton::DPadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: *out = GamepadButton::DPadRight; return true;
        default: return false;
    }
}

// Only the two sticks are mapped; the analog triggers end in the default case and are ignored.
bool MapPadAxis(Uint8 a, PadAxis* out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: *out = PadAxis::LeftX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: *out = PadAxis::LeftY; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: *out = PadAxis::RightX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: *out = PadAxis::RightY; return true;
        default: return false;
    }
}

SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Config& config, std::string* error) {
    // With no display SDL falls back to its offscreen driver; that is only wanted when
    // asked for by name (SDL_VIDEODRIVER=offscreen). When a display is named but does not
    // answer, try again for a moment: an X server that is starting, or resetting after its
    // last client left, takes connections again shortly.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as not set.
    const bool named = (x11 && *x11) || (wayland && *wayland);
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    constexpr int kAttempts = 5;
    for (int attempt = 1;; ++attempt) {
        // Fingers and the mouse are separate pointers: no synthesised copies of either.
        // (Set on each attempt: SDL_Quit clears the hints.)
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Keeps a fullscreen window up when the focus goes elsewhere, for example to another
        // monitor.
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            *error = std::string("no display to open a window on (") + SDL_GetError() + ")";
            return nullptr;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        // True when SDL chose a driver without a screen that nobody asked for. Driver "offscreen"
        // with SDL_VIDEODRIVER unset is a fallback; with SDL_VIDEODRIVER=offscreen it is the wish
        // of the caller and the loop ends. The comparison ignores case.
        const bool fellBack = driver &&
                              (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
                              !(asked && SDL_strcasecmp(asked, driver) == 0);
        if (!fellBack) break;
        // SDL picks its video driver during init, so it has to be shut down before the next
        // attempt can choose again.
        SDL_Quit();
        // With no display named there is no server to wait for, so trying again would not help.
        if (!named) {
            *error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
            return nullptr;
        }
        // The last attempt fails before the delay below, so five attempts hold four waits: 4 * 250
        // = 1000 ms, the figure given in the message.
        if (attempt == kAttempts) {
            std::string which;
            if (x11 && *x11) which = std::string("DISPLAY is \"") + x11 + "\"";
            if (wayland && *wayland)
                which += std::string(which.empty() ? "" : ", ") + "WAYLAND_DISPLAY is \"" + wayland + "\"";
            *error = "no display to open a window on (" + which + " but no display server answered there, " +
                     std::to_string(kAttempts) + " tries in " + std::to_string((kAttempts - 1) * 250) + " ms)";
            return nullptr;
        }
        LogWarning("window: the display did not answer (attempt " + std::to_string(attempt) + " of " +
                   std::to_string(kAttempts) + "); trying again");
        SDL_Delay(250);
    }
    // A failure here is only logged: the game can be played without gamepads.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        LogWarning(std::string("gamepads unavailable: ") + SDL_GetError());

    std::unique_ptr<SdlWindow> w(new SdlWindow());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::string why;
    // NL_GL=desktop skips ES (to try the fallback path on a driver that has both).
    const char* forced = std::getenv("NL_GL");
    // Attempt 0 is OpenGL ES, attempt 1 desktop OpenGL; starting at 1 leaves the desktop try as
    // the only one.
    const int firstAttempt = forced && SDL_strcasecmp(forced, "desktop") == 0 ? 1 : 0;
    for (int attempt = firstAttempt; attempt < 2 && !w->context_gl_; ++attempt) {
        const bool desktop = attempt == 1;
        // Clears what the attempt before has set. The attributes must be in place before
        // SDL_CreateWindow, because the window's pixel format is chosen from them.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desktop ? 3 : 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the full-resolution view draws straight into the window
        SDL_Window* win = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           config.width, config.height, flags);
        if (!win) {
            why = std::string("window: ") + SDL_GetError();
            continue;
        }
        SDL_GLContext ctx = SDL_GL_CreateContext(win);
        if (!ctx) {
            // Appended, so that when both attempts fail here the final error gives both reasons.
            why += std::string(desktop ? " desktop GL 3.3: " : "GL ES 3.0: ") + SDL_GetError() + ";";
            // The next attempt needs other attributes and so a window of its own.
            SDL_DestroyWindow(win);
            continue;
        }
        // Stored only once both exist, so the object never holds a window without its context, and
        // the loop condition ends the search.
        w->window_ = win;
        w->context_gl_ = ctx;
        w->desktopGl_ = desktop;
    }
    if (!w->context_gl_) {
        *error = "no OpenGL ES 3.0 or OpenGL 3.3 context (" + why + ")";
        SDL_Quit();
        return nullptr;
    }
    SDL_GL_MakeCurrent(Win(w->window_), w->context_gl_);
    // The swap interval belongs to the current context, hence after SDL_GL_MakeCurrent. If the
    // driver refuses vsync, the window still opens and swaps without waiting.
    if (SDL_GL_SetSwapInterval(config.vsync ? 1 : 0) != 0 && config.vsync) SDL_GL_SetSwapInterval(0);
    w->context_ = w->desktopGl_ ? "desktop OpenGL 3.3 core" : "OpenGL ES 3.0";
    w->OpenControllers();
    return w;
}

// Releases in reverse order of dependence: the context goes before the window it draws to, and
// SDL_Quit comes last because the calls above it need SDL running.
SdlWindow::~SdlWindow() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
    if (context_gl_) SDL_GL_DeleteContext(context_gl_);
    if (window_) SDL_DestroyWindow(Win(window_));
    SDL_Quit();
}

// Rebuilds the whole list instead of patching it. SDL counts how often a controller is opened, so
// the old handles are closed first to keep one open per controller. Joysticks for which SDL has no
// controller mapping are skipped.
void SdlWindow::OpenControllers() {
    for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    controllers_.clear();
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            if (SDL_GameController* c = SDL_GameControllerOpen(i)) controllers_.push_back(c);
}

// Handles the events waiting now and returns what concerns the window; what concerns play goes to
// the mapper. The flags gather over the whole batch, so wentToBackground and cameToForeground can
// both be set, and their order is not kept.
WindowEvents SdlWindow::Poll(InputMapper& input, int waitMs) {
    WindowEvents out;
    SDL_Event e;
    int w = 0, h = 0, dw = 0, dh = 0;
    // Both sizes are read once per call: a window 800 wide with 1600 drawable pixels gives a
    // factor of 2, so x = 100 becomes 200. A zero size, which would divide by zero, gives 1. A
    // resize handled in this batch counts from the next call on.
    SDL_GetWindowSize(Win(window_), &w, &h);
    SDL_GL_GetDrawableSize(Win(window_), &dw, &dh);
    // Mouse and finger positions in drawable pixels (high-DPI windows differ).
    const glm::vec2 toPixels(w > 0 ? float(dw) / float(w) : 1.0f, h > 0 ? float(dh) / float(h) : 1.0f);
    // Only the first event is waited for, up to waitMs; after it the rest of the queue is polled
    // without blocking. With waitMs at 0 the call does not wait at all, and a wait that times out
    // ends the loop.
    bool first = waitMs > 0;
    while (first ? SDL_WaitEventTimeout(&e, waitMs) : SDL_PollEvent(&e)) {
        first = false;
        switch (e.type) {
            case SDL_QUIT: out.quit = true; break;
            // Sets quit as well, so code that looks only at quit also stops.
            case SDL_APP_TERMINATING: out.terminating = out.quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND: out.wentToBackground = true; break;
            case SDL_APP_DIDENTERFOREGROUND: out.cameToForeground = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Releases that happen while another window has the focus do not arrive
                        // here, so without this call a held key would stay down.
                        input.FocusLost();
                        out.wentToBackground = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: out.cameToForeground = true; break;
                    case SDL_WINDOWEVENT_CLOSE: out.quit = true; break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                // Repeats are left out, or holding the keys would flip the mode back and forth.
                // F11 goes on to the mapper as an ordinary key too, while Alt+Enter stops here.
                if (down && !e.key.repeat &&
                    (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                     ((e.key.keysym.mod & KMOD_ALT) && (e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                                                        e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)))) {
                    ToggleFullscreen();
                    if (e.key.keysym.scancode != SDL_SCANCODE_F11) break;  // Alt+Enter is not an Enter press
                }
                Key k;
                // Auto-repeated presses are dropped, so a held key reaches the mapper as one
                // press; releases pass. MapKey comes last in the test, and k is read only when it
                // succeeded.
                if ((!e.key.repeat || !down) && MapKey(e.key.keysym.scancode, &k)) input.KeyChanged(k, down);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Drops mouse events that SDL made from touches; those fingers arrive as finger
                // events and would otherwise count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Buttons other than left and right, the side buttons included, are passed as 2,
                // which the mapper ignores.
                input.MouseButton(e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 3 : 2,
                                  e.type == SDL_MOUSEBUTTONDOWN,
                                  glm::vec2(float(e.button.x), float(e.button.y)) * toPixels);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // The position is scaled to drawable pixels, but the motion is passed in SDL's own
                // units, so the window's pixel density does not change the look speed here.
                input.MouseMoved(glm::vec2(float(e.motion.x), float(e.motion.y)) * toPixels,
                                 glm::vec2(float(e.motion.xrel), float(e.motion.yrel)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The reverse of the mouse check above: touches that SDL made from the mouse are
                // dropped.
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                PointerPhase ph = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                  : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                           : PointerPhase::Move;
                // Fingers come normalised to the window; key them by device and finger.
                int64_t id = int64_t(e.tfinger.fingerId) * 31 + int64_t(e.tfinger.touchId);
                // Coordinates run from 0 to 1 across the window, so x = 0.5 on a drawable 1600
                // wide becomes 800.
                input.Finger(id, ph, glm::vec2(e.tfinger.x * float(dw), e.tfinger.y * float(dh)));
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                OpenControllers();
                // The mapper clears its gamepad state only when no controller is left.
                input.PadConnected(!controllers_.empty());
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                GamepadButton b;
                // The event's controller is not looked at: all open controllers drive the same
                // state, as if they were one.
                if (MapPadButton(e.cbutton.button, &b)) input.PadButtonChanged(b, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                PadAxis a;
                // SDL's axis range is -32768 to 32767, so full left comes out slightly below -1;
                // PadAxisMoved clamps it.
                if (MapPadAxis(e.caxis.axis, &a)) input.PadAxisMoved(a, float(e.caxis.value) / 32767.0f);
                break;
            }
            default: break;
        }
    }
    // Done after the whole queue, so a capture that starts and ends within one batch causes no
    // switch at all.
    SyncMouseCapture(input);
    return out;
}

// captured_ remembers the mode last asked of SDL, so SDL is called only on a change. Relative mode
// hides the cursor and keeps motion coming when it would have reached the edge of the screen.
void SdlWindow::SyncMouseCapture(const InputMapper& input) {
    if (input.mouseCaptured() == captured_) return;
    captured_ = input.mouseCaptured();
    SDL_SetRelativeMouseMode(captured_ ? SDL_TRUE : SDL_FALSE);
}

// Asks SDL each time, so the answer follows resizes; in pixels, which can be more than the
// window's own units.
glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    return {w, h};
}

void SdlWindow::Swap() { SDL_GL_SwapWindow(Win(window_)); }

// The desktop fullscreen flag contains the SDL_WINDOW_FULLSCREEN bit, so this test finds that mode
// as well.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(Win(window_)) & SDL_WINDOW_FULLSCREEN) != 0; }

// Reads the present state from SDL instead of a stored flag, so it stays right when the mode was
// changed elsewhere. Fullscreen here takes the desktop's resolution; 0 goes back to a window.
void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(Win(window_), fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void* SdlWindow::GetProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

// SDL creates the folder if it is missing and returns its path with a separator at the end.
// Trailing slashes are cut, so "/a/b/" becomes "/a/b", while a lone "/" is kept. When SDL has no
// path to give, the result is empty and callers must handle that.
std::string SdlWindow::PrefPath() {
    char* p = SDL_GetPrefPath("", "nightlatch");
    if (!p) return "";
    std::string s(p);
    // The text belongs to the caller and came from SDL's allocator, so it is freed with SDL_free
    // once copied.
    SDL_free(p);
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// True means that the system took the request, not that a page was opened.
bool SdlWindow::OpenUrl(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace nl
