#pragma once
// A script on a game object. Disabled (enabled == false), it gets no Update or
// FixedUpdate calls, but trigger call-backs and button handlers still reach it and the
// routines it started keep running.
#include <string>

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
    void OnDestroyed() override { OnDestroy(); }
};

}  // namespace nl
