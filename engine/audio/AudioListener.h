#pragma once
// The ears of the scene, usually on the player's camera. Positional sources pan and fade
// relative to the active listener; with several, the one switched on last hears.
#include "engine/core/Component.h"

namespace nl {

class AudioListener : public Component {
public:
    bool enabled = true;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
};

}  // namespace nl
