#pragma once
// The game's scenes in build order, each made by a builder function, and the one that is
// loaded. Loads are applied between frames: a synchronous load at the end of the frame
// that asked for it, an asynchronous one at the end of the next frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nl {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Registers a scene at the next build index. Registering an existing name replaces
    // its builder (tests use this for rooms of their own).
    void Register(const std::string& name, SceneBuilder builder);
    int sceneCountInBuildSettings() const { return int(entries_.size()); }
    int BuildIndexOf(const std::string& name) const;  // -1 if unknown
    const std::string& NameOf(int buildIndex) const;
    std::vector<std::string> Names() const;

    Scene* activeScene() const { return active_.get(); }

    // Unknown names and indices are logged and ignored.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    bool loadPending() const { return pending_ >= 0; }
    long loadsCompleted() const { return loadsCompleted_; }

    // Frame loop: called at the end of every frame.
    void EndOfFrame();
    // Unloads the active scene (quit).
    void UnloadActive();
    // Applies a load at once (start-up and tests).
    void LoadNow(int buildIndex);

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    int pending_ = -1;
    int pendingDelay_ = 0;  // frames still to wait before the pending load applies
    std::shared_ptr<AsyncOperation> pendingOp_;
    long loadsCompleted_ = 0;
};

}  // namespace nl
