#pragma once
// One loaded scene: its objects, behaviours, routines and engine systems.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SceneSystem.h"

namespace nl {

class Behaviour;
class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }
    Scheduler& scheduler() { return scheduler_; }
    bool loaded() const { return loaded_; }

    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Destroyed at the end of the frame (after the current step's call-backs have run).
    void Destroy(GameObject* object);

    // Authoring and test lookups: first object with the name ("a/b" walks children).
    GameObject* Find(const std::string& path) const;
    std::vector<GameObject*> FindAll(const std::string& name) const;
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Every live object, in creation order.
    std::vector<GameObject*> Objects() const;

    // The scene's engine system of type T, created on first use.
    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
        auto p = std::make_unique<T>(*this);
        T& ref = *p;
        AddSystem(std::type_index(typeid(T)), std::move(p));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
        return nullptr;
    }
    template <class F>
    void ForEachSystem(F&& f) {
        for (size_t i = 0; i < systems_.size(); ++i) f(*systems_[i].system);
    }

    // Engine internals used by the frame loop.
    void RegisterBehaviour(Behaviour* b);
    void FinishLoad();  // Awake active behaviours, tell systems
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndOfFrame();  // deferred destroys
    void Unload();

private:
    friend class GameObject;
    void AddSystem(std::type_index t, std::unique_ptr<SceneSystem> s);
    void DestroyNow(GameObject* o);
    void MarkDestroyRequested(GameObject* o);
    template <class F>
    void ForEachLiveBehaviour(F&& f);
    template <class F>
    void ForEachLive(std::vector<Behaviour*>& list, F&& f);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    bool unloading_ = false;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> unstarted_;  // not yet both awoken and started, in order
    // Those that override Update, FixedUpdate, LateUpdate, in order.
    std::vector<Behaviour*> updaters_, fixedUpdaters_, lateUpdaters_;
    std::vector<GameObject*> pendingDestroy_;
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<SceneSystem> system;
    };
    std::vector<SystemSlot> systems_;
};

}  // namespace nl
