/*
 * Keeps a table of scene builders and turns load requests into a change of the active scene. A
 * load call only records its target and a delay, so the scene that asked keeps running until
 * EndOfFrame hands the request to LoadNow. LoadNow unloads the old scene, runs the builder, and
 * calls FinishLoad only on a scene that was built whole.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace nl {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

// Engine declares settings before scenes, so they still exist when this flushes them.
SceneManager::~SceneManager() { UnloadActive(); }

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    // Replacing in place keeps the scene's build index, which is its position in entries_.
    for (auto& e : entries_)
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    entries_.push_back({name, std::move(builder)});
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return int(i);
    return -1;
}

const std::string& SceneManager::NameOf(int i) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return i >= 0 && i < int(entries_.size()) ? entries_[size_t(i)].name : none;
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.name);
    return out;
}

void SceneManager::LoadScene(const std::string& name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        LogError("no scene named \"" + name + "\"");
        return;
    }
    LoadScene(i);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(entries_.size())) {
        LogError("no scene with build index " + std::to_string(buildIndex));
        return;
    }
    pending_ = buildIndex;
    pendingDelay_ = 0;
    // An operation handed out for an earlier request is dropped here, and its isDone stays false.
    pendingOp_ = std::make_shared<AsyncOperation>();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int i = BuildIndexOf(name);
    if (i < 0) {
        LogError("no scene named \"" + name + "\"");
        // Not null, but tied to no load: isDone never turns true.
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(i);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(entries_.size())) {
        LogError("no scene with build index " + std::to_string(buildIndex));
        return std::make_shared<AsyncOperation>();
    }
    // A later request wins, as when a player presses two exits in one frame.
    pending_ = buildIndex;
    // Asked for during frame 10: the end of frame 10 takes the delay to 0 and progress to 0.9, and
    // the end of frame 11 loads.
    pendingDelay_ = 1;
    pendingOp_ = std::make_shared<AsyncOperation>();
    pendingOp_->progress = 0.1f;
    return pendingOp_;
}

void SceneManager::EndOfFrame() {
    if (pending_ < 0) return;
    if (pendingDelay_ > 0) {
        --pendingDelay_;
        if (pendingOp_) pendingOp_->progress = 0.9f;
        return;
    }
    LoadNow(pending_);
}

void SceneManager::UnloadActive() {
    if (!active_) return;
    engine_.settings.Flush();
    active_->Unload();
    active_.reset();
}

void SceneManager::LoadNow(int buildIndex) {
    auto op = std::move(pendingOp_);
    // Cleared before any scene code runs, so a load requested by the builder or FinishLoad stays
    // pending for a later EndOfFrame.
    pending_ = -1;
    pendingOp_.reset();
    UnloadActive();
    buildFailure_.clear();
    const std::string name = entries_[size_t(buildIndex)].name;
    // Each rebuild stops using one faulty input; a few are all any scene can ask for.
    constexpr int kMaxRebuilds = 8;
    // Attempts run from 0 to 8, so a ninth RebuildScene ends the load as a failure. The counter is
    // a member so that builders can read it through buildAttempt().
    for (buildAttempt_ = 0;; ++buildAttempt_) {
        active_ = std::make_unique<Scene>(engine_, name, buildIndex);
        try {
            entries_[size_t(buildIndex)].builder(*active_);
            break;
        } catch (const RebuildScene& e) {
            if (buildAttempt_ < kMaxRebuilds) {
                UnloadActive();
                continue;
            }
            buildFailure_ = std::string("built again too many times: ") + e.what();
        } catch (const std::exception& e) {
            buildFailure_ = e.what();
        } catch (...) {
            buildFailure_ = "an unknown exception";
        }
        // A half-made scene would run with its wiring cut short: none is kept.
        LogError("building scene \"" + name + "\" failed: " + buildFailure_);
        active_->Unload();
        active_.reset();
        break;
    }
    buildAttempt_ = 0;
    // Failed builds count too, and their operation also completes; buildFailure() tells the two
    // apart.
    ++loadsCompleted_;
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
    }
    if (!active_) return;
    active_->FinishLoad();
    if (engine_.onSceneLoaded) engine_.onSceneLoaded(*active_);
}

}  // namespace nl
