#pragma once
// A single-clip animation: Play("clip") starts the named keyframed track on the target
// from its first key and records the request (tests read `plays`). A clip the scene did
// not author is only recorded (and said once in the log, unless onPlay handles it).
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/TransformTrack.h"

namespace nl {

class Transform;

class Animation : public AnimatedComponent {
public:
    std::string clip;  // the clip Play() plays
    Transform* target = nullptr;  // null: this object

    void AddClip(const std::string& name, TransformTrack track);
    void Play() { Play(clip); }
    void Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }

    std::string playing;             // the clip last asked for
    std::vector<std::string> plays;  // every clip asked for, in order
    std::function<void(const std::string&)> onPlay;

    void Advance(double dt) override;

private:
    struct Clip {
        std::string name;
        TransformTrack track;
    };
    std::vector<Clip> clips_;
    const TransformTrack* current_ = nullptr;
    double time_ = 0;
    std::vector<std::string> reported_;
};

}  // namespace nl
