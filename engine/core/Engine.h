#pragma once
// The host of the game: time, stored settings, scenes, input and the platform, and the
// frame that runs them in a fixed order.
#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace nl {

class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time time;
    Settings settings;
    SceneManager scenes{*this};
    Input input;
    Platform& platform;

    Scene* scene() const { return scenes.activeScene(); }

    // The platform quality preset the graphics setting picks (0 low, 1 high); the
    // renderer maps it to render scale, shadows and effects.
    int qualityLevel = 1;

    // One frame of dt seconds of real time:
    //  1. input: the UI system turns pointer events into presses and drags
    //  2. fixed steps while the scaled time holds one: FixedUpdate, physics, triggers
    //  3. Start of behaviours not yet started, then Update
    //  4. routines whose wait has run out resume
    //  5. LateUpdate and late systems (camera follow); the caller renders afterwards
    //  6. end of frame: deferred destroys, a pending scene load, settings flush on schedule
    void Frame(double dt);

    // Flushes stored settings and unloads the scene. Called once when the game ends.
    void Shutdown();

    // Called after every scene load with the new scene (the app uses it for rendering).
    std::function<void(Scene&)> onSceneLoaded;

private:
    double fixedAccumulator_ = 0;
    bool shutDown_ = false;
    friend class SceneManager;
};

}  // namespace nl
