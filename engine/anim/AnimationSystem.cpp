#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimatedComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace nl {

void AnimationSystem::Add(AnimatedComponent* c) {
    if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
}

void AnimationSystem::Remove(AnimatedComponent* c) {
    if (updating_) {
        // Inside the loop below: leave a hole, compacted when the loop is done.
        std::replace(items_.begin(), items_.end(), c, static_cast<AnimatedComponent*>(nullptr));
        return;
    }
    items_.erase(std::remove(items_.begin(), items_.end(), c), items_.end());
}

void AnimationSystem::OnUpdate(Scene& scene) {
    const Time& time = scene.engine().time;
    updating_ = true;
    // Index loop: something switched on while advancing joins from the next frame.
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
        if (AnimatedComponent* c = items_[i]) c->Advance(c->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    updating_ = false;
    items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
}

}  // namespace nl
