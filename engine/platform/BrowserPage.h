#pragma once
// The page the game runs in when it is built for a browser (WebAssembly): the loop handed
// to the browser's animation frames, saved progress copied to the browser's persistent
// storage (IndexedDB), the one tab that may write it, and what the test page reads. In
// the native build every call here does nothing and kInBrowser is false.
#include <functional>
#include <string>

namespace nl::browser {

#ifdef __EMSCRIPTEN__
inline constexpr bool kInBrowser = true;
#else
inline constexpr bool kInBrowser = false;
#endif

// Runs `turn` once an animation frame of the page until it returns false: between turns
// the page has control (nothing spins), and the caller's stack is kept for the next one.
void RunFrames(const std::function<bool()>& turn);
// Gives the page control until it is ready for the next frame: for loops that must keep
// their own stack (a play script). As fast as the page draws, not tied to the display.
void Yield();

// The folder on the browser's persistent storage where the game keeps its settings.
std::string SaveFolder();
// False when another tab of the game holds the saved progress (this one must not write).
bool HoldsSaves();
// Copies the save folder to persistent storage, now or (when a copy is running) straight
// after it; the browser commits each copy whole.
void Persist();
// `hidden` runs when the page goes out of sight (its animation frames stop then).
void OnHidden(std::function<void()> hidden);

// What the page (its tests) may ask the game about a named element: the answer is the
// game's own text (JSON: the scene, whether the element is shown, where, its label).
void OnQuery(std::function<std::string(const std::string& name)> query);
// Tells the page a play script ended with this exit code (0 passed).
void PlayFinished(int exitCode);

}  // namespace nl::browser
