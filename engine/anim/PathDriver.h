#pragma once
// Moves a piece (usually a cut-scene camera) along an authored keyframe path when an
// animator parameter says so: a trigger starts it from the first key and is used up; a
// bool starts it when it turns true (and, with rewindOnClear, runs it back when it
// clears). At the end the piece stays on the last key. A disabled animator, or one on an
// inactive object, holds the piece where it is.
#include <string>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/TransformTrack.h"

namespace nl {

class Animator;
class Transform;

class PathDriver : public AnimatedComponent {
public:
    enum class Source { Trigger, Bool };

    Animator* animator = nullptr;
    std::string parameter;
    Source source = Source::Trigger;
    Transform* target = nullptr;  // null: this object
    TransformTrack path;          // in the piece's parent space
    bool rewindOnClear = false;

    // Starts the path from its first key now, whatever the animator says.
    void Play();
    bool playing() const { return direction_ != 0; }
    double time() const { return time_; }

    void Advance(double dt) override;

private:
    Transform& Piece() const;
    void Pose();

    double time_ = 0;
    int direction_ = 0;  // 1 forward, -1 back, 0 still
    bool wasSet_ = false;
};

}  // namespace nl
