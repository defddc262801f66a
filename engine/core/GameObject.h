#pragma once
// A scene object: a name, a tag, an active flag, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace nl {

class Scene;

class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    // Physics layer (0..31): ray cast masks and which colliders meet which.
    int layer = 0;
    Transform transform{this};

    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating stops the routines of every behaviour on this object and its children.
    void SetActive(bool active);
    void SetParent(GameObject* parent);
    GameObject* parent() const { return transform.parent() ? transform.parent()->gameObject : nullptr; }
    bool destroyed() const { return destroyed_; }
    // Destroy was asked for; the object goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    bool CompareTag(const std::string& t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->gameObject = this;
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->hooks = BehaviourHooksOf<T>();
        components_.push_back(std::move(c));
        Attached(raw);
        return raw;
    }
    // For scene wiring and tests; game code holds references instead of looking up.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* c : transform.children())
            if (auto* t = c->gameObject->template GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Direct child by name, or nested by "a/b/c".
    GameObject* Find(const std::string& path) const;

private:
    friend class Scene;
    void Attached(Component* c);
    void RefreshActive();
    void SetActiveInHierarchy(bool v);

    Scene* scene_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object the scene may lack (null: nothing happens).
inline void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Switches a behaviour, camera or anything else with an `enabled` flag that the scene may
// lack (null: nothing happens).
template <class T>
void Enable(T* c, bool on) {
    if (c) c->enabled = on;
}

}  // namespace nl
