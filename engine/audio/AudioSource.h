#pragma once
// A sound emitter on a game object. It records what was asked of it (headless tests read
// that) and hands the request to the scene's audio output when there is one.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace nl {

struct AudioClip;

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = false;  // positional (3D) or flat (2D)
    bool mute = false;
    // Positional sources play at full volume up to minDistance from the listener, fall
    // off with the inverse of the distance beyond it and are silent from maxDistance on.
    float minDistance = 1.0f;
    float maxDistance = 30.0f;

    void PlayOneShot(const AudioClip* c, float volumeScale = 1.0f);
    void Play();
    void Stop();
    bool isPlaying() const;

    struct Request {
        std::string clip;
        bool oneShot;
        double time;  // unscaled loop time
    };
    std::vector<Request> history;  // every play asked of this source
    size_t PlayCount(const std::string& clipName) const;

    // Engine side.
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    unsigned voice = 0;       // the output's voice of Play (0: none)
    double playStarted = -1;  // unscaled time of the last Play

private:
    bool playing_ = false;
};

}  // namespace nl
