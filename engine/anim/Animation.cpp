/*
 * Stores keyframed tracks by name and writes the sampled pose of the current one into a transform.
 * Play selects a track and poses the first key at once; Advance then adds time and samples again
 * until a non-looping track ends. current_ points into clips_, so AddClip clears it whenever the
 * storage changes.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace nl {

void Animation::AddClip(const std::string& name, TransformTrack track) {
    for (auto& c : clips_)
        if (c.name == name) {
            c.track = std::move(track);
            current_ = nullptr;
            return;
        }
    current_ = nullptr;  // the vector may move; nothing plays across authoring
    clips_.push_back({name, std::move(track)});
}

void Animation::Play(const std::string& name) {
    playing = name;
    plays.push_back(name);
    current_ = nullptr;
    // An empty track counts as no clip, so current_ stays null and the request is only recorded.
    for (auto& c : clips_)
        if (c.name == name && !c.track.empty()) {
            current_ = &c.track;
            time_ = 0;
            Transform& t = target ? *target : gameObject->transform;
            TransformKey k = current_->Sample(0);
            t.localPosition = k.position;
            t.localRotation = k.rotation;
        }
    if (onPlay) onPlay(name);
    if (!current_ && !onPlay && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.push_back(name);
        LogInfo("animation: \"" + (gameObject ? gameObject->name : std::string("?")) + "\" has no clip \"" + name + "\"");
    }
}

void Animation::Stop() { current_ = nullptr; }

void Animation::Advance(double dt) {
    if (!current_) return;
    time_ += dt;
    TransformKey k = current_->Sample(time_);
    Transform& t = target ? *target : gameObject->transform;
    t.localPosition = k.position;
    t.localRotation = k.rotation;
    // Cleared after the pose is written, so the piece keeps its final sample.
    if (!current_->loop && time_ >= current_->duration()) current_ = nullptr;
}

}  // namespace nl
