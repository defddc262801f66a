#pragma once
// A per-scene engine service (physics world, UI event system, navigation, audio listener)
// that the frame loop calls at fixed points. Systems know the engine; the engine core does
// not know them.

namespace nl {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Lower runs first where several systems share a step.
    virtual int Order() const { return 0; }
    virtual void OnSceneLoaded(Scene&) {}         // after the builder and Awake
    virtual void OnInput(Scene&) {}               // frame step 1: input becomes events
    virtual void OnFixedStep(Scene&, double) {}   // frame step 2, after FixedUpdate
    virtual void OnUpdate(Scene&) {}              // frame step 3, after Update
    virtual void OnLateUpdate(Scene&) {}          // frame step 5, after LateUpdate
    virtual void OnEndOfFrame(Scene&) {}          // deferred work, before destroys
    virtual void OnSceneUnloading(Scene&) {}
};

}  // namespace nl
