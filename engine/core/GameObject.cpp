/*
 * Keeps the cached activeInHierarchy_ flag in step with the object's own flag and its parents',
 * and tells components when it flips. SetActive and SetParent both end in RefreshActive. That
 * reads the parent's cached flag, then walks down the children.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace nl {

GameObject::GameObject(Scene* scene, std::string n) : name(std::move(n)), scene_(scene) {}

GameObject::~GameObject() = default;

void GameObject::Attached(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (scene_) scene_->RegisterBehaviour(b);
    }
    if (scene_ && scene_->loaded() && activeInHierarchy_) c->OnActivated();
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::SetParent(GameObject* p) {
    transform.SetParent(p ? &p->transform : nullptr);
    if (scene_) {
        auto& r = scene_->roots_;
        // Erased even when p is null, so an object that is already a root isn't listed twice.
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
        if (!p) r.push_back(this);
    }
    RefreshActive();
}

void GameObject::RefreshActive() {
    GameObject* p = parent();
    SetActiveInHierarchy(activeSelf_ && (!p || p->activeInHierarchy_) && !destroyed_);
}

void GameObject::SetActiveInHierarchy(bool v) {
    if (v != activeInHierarchy_) {
        activeInHierarchy_ = v;
        if (!v && scene_) scene_->scheduler().StopOnObject(this);
        if (!scene_ || scene_->loaded()) {
            // Indexed, since a hook that adds a component may reallocate the vector.
            for (size_t i = 0; i < components_.size(); ++i) {
                if (v)
                    components_[i]->OnActivated();
                else
                    components_[i]->OnDeactivated();
            }
        }
    }
    // Runs after this object's flag is set, because the children read it; one whose own
    // activeSelf_ is false stays inactive.
    for (Transform* c : transform.children()) c->gameObject->RefreshActive();
}

GameObject* GameObject::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : transform.children()) {
        if (c->gameObject->name != head || c->gameObject->destroyed_) continue;
        if (slash == std::string::npos) return c->gameObject;
        // With two children named "a", "a/b" still tries the second when the first has no "b".
        if (auto* g = c->gameObject->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

}  // namespace nl
