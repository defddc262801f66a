/*
 * Joins the game to the web page around it. In an Emscripten build, calls go out through small
 * embedded JavaScript functions that read and write fields of Module, and the page comes back in
 * through the visibility callback and nl_query. Both ways in use a callback held in a static,
 * empty until OnHidden or OnQuery sets it, and both check for that. The native branch at the end
 * offers the same functions without a page.
 */
#include "engine/platform/BrowserPage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <utility>

namespace nl::browser {

namespace {

std::function<void()>& Hidden() {
    static std::function<void()> hidden;
    return hidden;
}
std::function<std::string(const std::string&)>& Query() {
    static std::function<std::string(const std::string&)> query;
    return query;
}

EM_JS(void, nl_game_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden && Hidden()) Hidden()();
    return EM_FALSE;
}

EM_ASYNC_JS(void, nl_next_animation_frame, (), {
    await new Promise(resolve => requestAnimationFrame(() => resolve()));
});

// A message to itself runs as the page's next task, after it has drawn, without the
// four-millisecond floor of a timer.
EM_ASYNC_JS(void, nl_yield_to_page, (), {
    await new Promise(resolve => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve();
        channel.port2.postMessage(0);
    });
});

EM_JS(int, nl_holds_saves, (), { return Module.nlSaves && Module.nlSaves.held ? 1 : 0; });

// Copies from memory to persistent storage (the false argument picks that direction). One copy
// runs at a time: calls made meanwhile just set again, so three calls during a copy lead to one
// further copy, not three. persisted counts finished copies, failed ones too.
EM_JS(void, nl_persist, (), {
    const s = Module.nlSaves;
    if (!s) return;
    if (s.syncing) { s.again = true; return; }
    const run = () => {
        s.syncing = true;
        s.again = false;
        FS.syncfs(false, err => {
            s.syncing = false;
            s.persisted++;
            if (err) console.error("saved progress could not be written to the browser's storage: " + err);
            if (s.again) run();
        });
    };
    run();
});

EM_JS(void, nl_play_finished, (int code), {
    Module.nlPlayResult = code;
    if (Module.onPlayFinished) Module.onPlayFinished(code);
});

}  // namespace

void RunFrames(const std::function<bool()>& turn) {
    while (turn()) nl_next_animation_frame();
    nl_game_ended();
}

void Yield() { nl_yield_to_page(); }

std::string SaveFolder() { return "/saves"; }
bool HoldsSaves() { return nl_holds_saves() != 0; }
void Persist() { nl_persist(); }

void OnHidden(std::function<void()> hidden) {
    Hidden() = std::move(hidden);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &VisibilityChanged);
}

void OnQuery(std::function<std::string(const std::string&)> query) { Query() = std::move(query); }
void PlayFinished(int exitCode) { nl_play_finished(exitCode); }

}  // namespace nl::browser

// Called by the page (its tests): what the game says of the named element.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nl_query(const char* name) {
    // Static so that the pointer handed to the page outlives the call; the next call overwrites
    // the text.
    static std::string answer;
    auto& query = nl::browser::Query();
    answer = query && name ? query(name) : std::string("{}");
    return answer.c_str();
}

#else


namespace nl::browser {

void RunFrames(const std::function<bool()>& turn) {
    while (turn()) {
    }
}
void Yield() {}
std::string SaveFolder() { return ""; }
// True, so that a caller that asks before writing goes ahead.
bool HoldsSaves() { return true; }
void Persist() {}
void OnHidden(std::function<void()>) {}
void OnQuery(std::function<std::string(const std::string&)>) {}
void PlayFinished(int) {}

}  // namespace nl::browser

#endif
