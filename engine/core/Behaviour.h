#pragma once
// A script on a game object. Disabled (enabled == false), it gets no Update or
// FixedUpdate calls, but trigger call-backs and button handlers still reach it and the
// routines it started keep running.
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace nl {

class Collider;
class Engine;
class Input;
class Platform;
class Scene;
class SceneManager;
class Scheduler;
class Settings;
struct Time;

class Behaviour : public Component {
public:
    bool enabled = true;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnDestroy() {}

    bool isActiveAndEnabled() const;

    // Hands a routine to the scene's scheduler; it runs at once to its first wait.
    unsigned StartRoutine(Routine routine, std::string name = "routine");
    void StopRoutine(unsigned id);
    void StopAllRoutines();

    // The engine services, reached through the object's scene.
    Scene& scene() const;
    Engine& engine() const;
    Time& time() const;
    Settings& settings() const;
    SceneManager& scenes() const;
    Input& input() const;
    Platform& platform() const;

    // Engine bookkeeping.
    bool awoken = false;
    bool started = false;
    // The per-frame and per-step methods the class overrides, noted by AddComponent; the
    // scene calls only those.
    enum Hook : unsigned char { kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4, kAllHooks = 7 };
    unsigned char hooks = kAllHooks;
    void OnDestroyed() override { OnDestroy(); }
};

// A method counts as overridden unless &T::Method is plainly the Behaviour's own; one that
// cannot be looked at (declared private) counts as overridden.
template <class T>
constexpr unsigned char BehaviourHooksOf() {
    unsigned char h = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; })
        h |= Behaviour::kHookUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; })
        h |= Behaviour::kHookFixedUpdate;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; })
        h |= Behaviour::kHookLateUpdate;
    return h;
}

}  // namespace nl
