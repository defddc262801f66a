#pragma once
// The headless driver's scripts: one command a line, played through the inputs a player
// has (see plays/README.md for the format).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Options.h"
#include "app/PlayDriver.h"

namespace nl {

class Engine;
class HeadlessPlatform;
class Platform;
class SceneManager;

struct PlayCommand {
    int line = 0;
    std::string verb;               // "start", "press", "wait", "expect", ...
    std::vector<std::string> args;  // words; a "quoted text" is one word without its quotes
};

class PlayScript {
public:
    bool LoadFile(const std::string& path, std::string* error);
    bool Parse(const std::string& text, const std::string& name, std::string* error);
    const std::vector<PlayCommand>& commands() const { return commands_; }
    const std::string& name() const { return name_; }

private:
    std::vector<PlayCommand> commands_;
    std::string name_;
};

// Runs a script on a real engine with the game's scenes. Exit code 0 when every check
// passed; 1 with a message naming the script line when one failed.
class PlayRunner {
public:
    explicit PlayRunner(const Options& options);
    ~PlayRunner();
    int Run(const PlayScript& script);

    // Registers scenes beyond the game's own (test rooms), at every boot.
    std::function<void(SceneManager&)> extraScenes;

    // Window mode: play on the window's engine instead of a headless one of our own. A
    // frame is one turn of the window loop; `screenshot FILE` writes the shown frame.
    // `restart` is refused there (the window owns the engine).
    void Attach(Engine& engine, Platform& platform, std::function<void()> frame,
                std::function<bool(const std::string& file, std::string* error)> screenshot);

    // Called after every command has run (a bench takes its pictures there).
    std::function<void(const PlayCommand&)> afterCommand;
    // Headless: runs one frame instead of the engine's frame of 1/60 s (a bench times it).
    void SetFrame(std::function<void()> frame) { frame_ = std::move(frame); }

    // For in-process tests: the engine of the current run (null outside Run).
    Engine* engine() const { return engine_.get(); }
    const std::string& failure() const { return failure_; }
    // The commit trace so far: one line for every change the game made to its stored
    // settings (game time in seconds of 1/60 s frames since the play began, scene, key,
    // value; tab-separated). The script's own `key` presets are not in it.
    const std::vector<std::string>& trace() const { return trace_; }

private:
    bool Execute(const PlayCommand& c);
    bool Fail(const PlayCommand& c, const std::string& why);
    bool Done(const PlayCommand& c, const std::string& why);
    bool WaitFor(const PlayCommand& c);  // runs frames until the condition holds, or fails  // a move of the driver: "" is done
    void Boot();
    void Frames(long n);
    void Observe();
    // Writes the trace (--trace) and compares it with the expected one (--trace-expect);
    // false, with the reason in failure_, when they differ or a file can't be used.
    bool FinishTrace(bool passed);

    Options options_;
    struct EngineDeleter {
        bool owned;  // false: the window's engine, not ours to delete
        void operator()(Engine* e) const;
    };
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Engine, EngineDeleter> engine_;
    std::unique_ptr<PlayDriver> driver_;  // the fingers on the engine in use
    Platform* host_ = nullptr;  // the platform of the engine in use
    bool attached_ = false;
    std::function<void()> frame_;
    std::function<bool(const std::string&, std::string*)> screenshot_;
    std::string scriptName_;
    std::string failure_;
    std::vector<std::string> trace_;
    long framesBefore_ = 0;   // frames run by the engines of earlier boots (before a restart)
    bool scripted_ = false;   // a `key` line is writing: not the game's change
};

}  // namespace nl
