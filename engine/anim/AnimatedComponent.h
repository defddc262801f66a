#pragma once
// Something that moves on its own: the scene's AnimationSystem advances it once a frame,
// after the behaviours' Update, while its object is active.
#include "engine/core/Component.h"

namespace nl {

class AnimatedComponent : public Component {
public:
    // Keeps moving while the game is paused (time scale 0): menus and panels.
    bool unscaledTime = false;

    virtual void Advance(double dt) = 0;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};

}  // namespace nl
