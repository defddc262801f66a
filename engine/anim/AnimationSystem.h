#pragma once
// Per scene: advances every active door, drawer, camera path and clip once a frame with
// the frame's scaled time (unscaled for those that ask), after the behaviours' Update, so
// a parameter set in Update or in a button handler moves the pose in the same frame.
#include <cstddef>
#include <vector>

#include "engine/core/SceneSystem.h"

namespace nl {

class AnimatedComponent;

class AnimationSystem : public SceneSystem {
public:
    explicit AnimationSystem(Scene&) {}
    // Late among the systems: made on first use, possibly from a call-back in the middle of
    // a pass over them, it then joins at the end of the list instead of shifting others.
    int Order() const override { return 900; }
    void OnUpdate(Scene& scene) override;

    void Add(AnimatedComponent* c);
    void Remove(AnimatedComponent* c);
    size_t count() const { return items_.size(); }

private:
    std::vector<AnimatedComponent*> items_;
    bool updating_ = false;
};

}  // namespace nl
