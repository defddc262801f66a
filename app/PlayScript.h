#pragma once
// The headless driver's scripts: one command a line, played through the inputs a player
// has (see plays/README.md for the format).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "app/Options.h"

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

    // For in-process tests: the engine of the current run (null outside Run).
    Engine* engine() const { return engine_.get(); }
    const std::string& failure() const { return failure_; }

private:
    bool Execute(const PlayCommand& c);
    bool Fail(const PlayCommand& c, const std::string& why);
    void Boot();
    void Frames(long n);
    // The player's moves: turning through the look area, walking with the stick.
    bool Look(const PlayCommand& c, float yaw, float pitch);
    bool Hold(const PlayCommand& c);
    bool Release(const PlayCommand& c);
    bool WalkTo(const PlayCommand& c, glm::vec3 goal, const std::string& zoneTag);

    struct Held {
        int finger = 0;
        glm::vec2 at{0.0f};
    };
    std::map<std::string, Held> held_;  // objects a finger of the script holds down

    Options options_;
    struct EngineDeleter {
        bool owned;  // false: the window's engine, not ours to delete
        void operator()(Engine* e) const;
    };
    std::unique_ptr<HeadlessPlatform> platform_;
    std::unique_ptr<Engine, EngineDeleter> engine_;
    Platform* host_ = nullptr;  // the platform of the engine in use
    bool attached_ = false;
    std::function<void()> frame_;
    std::function<bool(const std::string&, std::string*)> screenshot_;
    std::string scriptName_;
    std::string failure_;
};

}  // namespace nl
