#pragma once
// Per scene: once a frame, after the late updates (the camera has moved), tells the
// installed mixer where the listener is and lets it follow the sources. With no sound
// device the mixer runs on the engine's real frame time here, so sounds still end.
#include <vector>

#include "engine/core/SceneSystem.h"

namespace nl {

class AudioListener;

class AudioSystem : public SceneSystem {
public:
    explicit AudioSystem(Scene&) {}
    int Order() const override { return 1000; }
    void OnLateUpdate(Scene& scene) override;

    void AddListener(AudioListener* l);
    void RemoveListener(AudioListener* l);
    // The listener that hears: the last one switched on that is enabled.
    AudioListener* listener() const;

private:
    std::vector<AudioListener*> listeners_;
};

}  // namespace nl
