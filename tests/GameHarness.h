#pragma once
// The one harness of the tests that play the game: a real headless engine on a temporary
// data folder that can be quit and started again, and the fingers of the play driver
// (PlayDriver): presses through the hit test, standing in a zone found by its tag in the
// scene, walking, looking. What a player sees: shown objects, labels, buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/PlayDriver.h"
#include "app/PlayScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/GameScenes.h"
#include "tests/TestEngine.h"

namespace nl::test {

class GameHarness {
public:
    // `scenes` registers what the game offers at every boot (default: the game's scenes).
    explicit GameHarness(std::function<void(SceneManager&)> scenes = RegisterGameScenes,
                         const std::string& dir = TempDir("game"))
        : dir_(dir), scenes_(std::move(scenes)) {
        Boot();
    }
    // The data folder stays: a later harness may start on it again.
    ~GameHarness() { Quit(); }

    // Quits as a player closing the app does (stored settings flushed) and starts again
    // on the same data folder, with no scene loaded.
    void Restart() {
        Quit();
        Boot();
    }
    void Quit() {
        if (!t_) return;
        driver_.reset();
        t_->engine.Shutdown();
        t_.reset();
    }
    // Starts the game on the data folder, with no scene loaded (once quit).
    void Boot() {
        if (t_) return;
        t_ = std::make_unique<TestEngine>(dir_);
        if (scenes_) scenes_(t_->engine.scenes);
        driver_ = std::make_unique<PlayDriver>(t_->engine);
    }
    bool running() const { return t_ != nullptr; }
    void Start(const std::string& scene) {
        int i = engine().scenes.BuildIndexOf(scene);
        ASSERT_GE(i, 0) << "no scene " << scene;
        engine().scenes.LoadNow(i);
    }
    // Registers a scene built by `build` and loads it at once.
    Scene& Load(const std::string& name, std::function<void(Scene&)> build) {
        engine().scenes.Register(name, std::move(build));
        engine().scenes.LoadNow(engine().scenes.BuildIndexOf(name));
        return scene();
    }

    Engine& engine() { return t_->engine; }
    HeadlessPlatform& platform() { return t_->platform; }
    Settings& settings() { return t_->engine.settings; }
    Scene& scene() { return *t_->engine.scene(); }
    std::string sceneName() { return engine().scene() ? scene().name() : ""; }
    const std::string& dataDir() const { return dir_; }
    PlayDriver& driver() { return *driver_; }

    void Frames(long n) { driver_->Frames(n); }
    void Run(double seconds) { driver_->Seconds(seconds); }

    // The player's moves, as assertions that say why they could not be made.
    testing::AssertionResult Press(const std::string& button) { return Ok(driver_->Press(button)); }
    testing::AssertionResult Stand(const std::string& tag) { return Ok(driver_->Stand(tag)); }
    testing::AssertionResult Walk(const std::string& tag) { return Ok(driver_->Walk(tag)); }
    testing::AssertionResult Look(float yaw, float pitch) { return Ok(driver_->Look(yaw, pitch)); }

    GameObject* Find(const std::string& name) { return driver_->Find(name); }
    bool Shown(const std::string& name) { return driver_->Shown(name); }
    std::string TextOf(const std::string& name) { return driver_->TextOf(name); }
    bool Interactable(const std::string& name) {
        GameObject* o = Find(name);
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        return b && b->interactable;
    }
    template <class T>
    T* Get(const std::string& object) {
        GameObject* o = Find(object);
        return o ? o->GetComponent<T>() : nullptr;
    }

    static testing::AssertionResult Ok(const std::string& why) {
        return why.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << why;
    }

private:
    std::string dir_;
    std::function<void(SceneManager&)> scenes_;
    std::unique_ptr<TestEngine> t_;
    std::unique_ptr<PlayDriver> driver_;
};

// Plays a script given as text (named `name` in messages) on the play runner, headless,
// on a fresh data folder, with `scenes` offered beyond the game's. Returns the runner's
// exit code (2 when the script is refused) and its failure or the refusal in `failure`.
inline int RunPlayText(const std::string& text, const std::string& name, std::function<void(SceneManager&)> scenes,
                       std::string* failure) {
    Options o;
    o.headless = true;
    o.dataDir = TempDir("play");
    PlayScript script;
    if (!script.Parse(text, name, failure)) return 2;
    PlayRunner r(o);
    r.extraScenes = std::move(scenes);
    int rc = r.Run(script);
    *failure = r.failure();
    return rc;
}

}  // namespace nl::test
