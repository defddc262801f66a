/*
 * Builds, runs and tears down one scene. The objects_ list owns the GameObjects; the roots,
 * behaviour and pending lists hold plain pointers to them. Behaviours join through
 * RegisterBehaviour, are awoken by FinishLoad or RunStarts, and get their per-frame calls only
 * once started and while enabled and active. Destroy merely queues an object: EndOfFrame takes it
 * apart with DestroyNow, then drops the null list slots and frees the memory last, so pointers
 * stay usable for the rest of the frame.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace nl {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex), scheduler_(engine.time) {}

Scene::~Scene() { Unload(); }

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(this, name));
    GameObject* g = objects_.back().get();
    if (parent) {
        g->transform.SetParent(&parent->transform);
        g->RefreshActive();
    } else {
        roots_.push_back(g);
    }
    return g;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    pendingDestroy_.push_back(object);
    MarkDestroyRequested(object);
}

void Scene::MarkDestroyRequested(GameObject* o) {
    if (o->destroyRequested_) return;
    // Children go with their parent; systems that must not use a doomed object (the
    // physics world between its steps) test the flag.
    o->destroyRequested_ = true;
    for (Transform* c : o->transform.children()) MarkDestroyRequested(c->gameObject);
}

// The head may match an object at any depth, not only a root. For "a/b", an "a" whose own search
// for "b" finds nothing is passed over and the next "a" is tried.
GameObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->destroyed_ || o->name != head) continue;
        if (slash == std::string::npos) return o.get();
        if (auto* g = o->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindAll(const std::string& name) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

// Keeps systems_ sorted by Order. The new one goes before the first with a higher order, so equals
// stay in creation order: with 0, 5 and 10 present, a new 5 lands between 5 and 10.
void Scene::AddSystem(std::type_index t, std::unique_ptr<SceneSystem> s) {
    int order = s->Order();
    auto it = std::find_if(systems_.begin(), systems_.end(), [&](const SystemSlot& x) { return x.system->Order() > order; });
    systems_.insert(it, SystemSlot{t, std::move(s)});
}

void Scene::RegisterBehaviour(Behaviour* b) {
    behaviours_.push_back(b);
    unstarted_.push_back(b);
    if (b->hooks & Behaviour::kHookUpdate) updaters_.push_back(b);
    if (b->hooks & Behaviour::kHookFixedUpdate) fixedUpdaters_.push_back(b);
    if (b->hooks & Behaviour::kHookLateUpdate) lateUpdaters_.push_back(b);
}

template <class F>
void Scene::ForEachLive(std::vector<Behaviour*>& list, F&& f) {
    // Index loop: a call-back may add objects (they join from the next pass).
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b && b->gameObject->activeInHierarchy()) f(*b);
    }
}

template <class F>
void Scene::ForEachLiveBehaviour(F&& f) {
    ForEachLive(behaviours_, std::forward<F>(f));
}

// The order counts: components are activated first, then behaviours on active objects are awoken,
// and the systems hear last, when both are done. Behaviours on inactive objects remain in
// unstarted_ and get Awake from RunStarts once active.
void Scene::FinishLoad() {
    loaded_ = true;
    for (auto& o : objects_)
        if (o->activeInHierarchy())
            for (auto& c : o->components_) c->OnActivated();
    ForEachLiveBehaviour([](Behaviour& b) {
        if (!b.awoken) {
            b.awoken = true;
            b.Awake();
        }
    });
    ForEachSystem([this](SceneSystem& s) { s.OnSceneLoaded(*this); });
}

void Scene::RunStarts() {
    // Runs twice a frame: only behaviours still waiting for Awake or Start are looked at.
    size_t n = unstarted_.size();
    bool done = false;
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = unstarted_[i];
        if (!b || !b->gameObject->activeInHierarchy()) continue;
        // The flag goes up before the call, so a nested pass can't awaken or start the same
        // behaviour twice. A disabled behaviour still gets Awake, but keeps its place in
        // unstarted_ until it is enabled and Start has run.
        if (!b->awoken) {
            b->awoken = true;
            b->Awake();
        }
        if (b->enabled && !b->started) {
            b->started = true;
            b->Start();
        }
        done |= b->started;
    }
    if (done)
        unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                        [](Behaviour* b) { return !b || (b->awoken && b->started); }),
                         unstarted_.end());
}

void Scene::RunFixedUpdate() {
    ForEachLive(fixedUpdaters_, [](Behaviour& b) {
        if (b.enabled && b.started) b.FixedUpdate();
    });
}

void Scene::RunUpdate() {
    ForEachLive(updaters_, [](Behaviour& b) {
        if (b.enabled && b.started) b.Update();
    });
}

void Scene::RunLateUpdate() {
    ForEachLive(lateUpdaters_, [](Behaviour& b) {
        if (b.enabled && b.started) b.LateUpdate();
    });
}

void Scene::DestroyNow(GameObject* o) {
    if (o->destroyed_) return;
    // Children first, then the object itself.
    std::vector<Transform*> kids = o->transform.children();
    // A copy is walked because each child detaches itself through SetParent at the end of its own
    // DestroyNow.
    for (Transform* c : kids) DestroyNow(c->gameObject);
    if (o->activeInHierarchy_) {
        o->activeInHierarchy_ = false;
        scheduler_.StopOnObject(o);
        if (loaded_)
            for (auto& c : o->components_) c->OnDeactivated();
    }
    // Runs again outside the branch, for objects that were already inactive and for routines that
    // OnDeactivated may have started.
    scheduler_.StopOnObject(o);
    for (auto& c : o->components_) c->OnDestroyed();
    o->destroyed_ = true;
    // Slots are blanked, not erased, so positions hold until EndOfFrame compacts the lists after
    // the last DestroyNow.
    if (!unloading_)  // on unload the lists are cleared as a whole
        for (auto* list : {&behaviours_, &unstarted_, &updaters_, &fixedUpdaters_, &lateUpdaters_})
            for (Behaviour*& b : *list)
                if (b && b->gameObject == o) b = nullptr;
    o->transform.SetParent(nullptr);
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

void Scene::EndOfFrame() {
    ForEachSystem([this](SceneSystem& s) { s.OnEndOfFrame(*this); });
    if (pendingDestroy_.empty()) return;
    auto pending = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // An object can come up twice, when Destroy was called twice or its parent was also queued;
    // DestroyNow returns at once the second time. That test needs the memory to be alive, so
    // objects_ is pruned only after this loop.
    for (GameObject* o : pending) DestroyNow(o);
    for (auto* list : {&behaviours_, &unstarted_, &updaters_, &fixedUpdaters_, &lateUpdaters_})
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }), objects_.end());
}

void Scene::Unload() {
    if (unloading_) return;
    unloading_ = true;
    ForEachSystem([this](SceneSystem& s) { s.OnSceneUnloading(*this); });
    scheduler_.StopAll();
    std::vector<GameObject*> rootsCopy = roots_;
    for (GameObject* r : rootsCopy) DestroyNow(r);
    for (auto& o : objects_) DestroyNow(o.get());
    for (auto* list : {&behaviours_, &unstarted_, &updaters_, &fixedUpdaters_, &lateUpdaters_}) list->clear();
    // Objects go before systems, so component destructors run while the scene's systems still
    // exist.
    objects_.clear();
    systems_.clear();
}

}  // namespace nl
