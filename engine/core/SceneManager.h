#pragma once
// The game's scenes in build order, each made by a builder function, and the one that is
// loaded. Loads are applied between frames: a synchronous load at the end of the frame
// that asked for it, an asynchronous one at the end of the next frame.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace nl {

class Engine;
class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// Thrown by a scene's builder that finds, once building has begun, that what it read (a
// level file being worked on) cannot serve, after it has arranged for the next build to
// use what it trusts. The half-built scene is dropped and built again from the start.
struct RebuildScene : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
    // Why the last load left no scene ("" when it built): a builder that threw. A scene
    // that failed to build is dropped, never kept half-made as the active one.
    const std::string& buildFailure() const { return buildFailure_; }
    // 0 while a load builds its scene the first time, 1 and up while it builds it again
    // (RebuildScene).
    int buildAttempt() const { return buildAttempt_; }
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
    std::string buildFailure_;
    int buildAttempt_ = 0;
};

}  // namespace nl
