#pragma once
// An animation state machine driven by named parameters. The parameters and the record
// of what was set are engine state any test can read; the poses that follow them are
// authored by the scene (see Animator::onChanged and the pose drivers of this module).
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animation.h"  // scenes that use animators use clips too
#include "engine/core/Component.h"

namespace nl {

class Animator : public Component {
public:
    bool enabled = true;

    void SetBool(const std::string& name, bool v);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float v);
    void SetInteger(const std::string& name, int v);
    // Plays a named state at once.
    void Play(const std::string& state);

    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    // A trigger stays set until a pose driver consumes it (or ResetTrigger).
    bool TriggerSet(const std::string& name) const;
    bool ConsumeTrigger(const std::string& name);
    const std::string& currentState() const { return state_; }

    struct Change {
        std::string kind;   // "bool", "trigger", "float", "int", "play"
        std::string name;
        float value;
    };
    std::vector<Change> history;
    size_t Count(const std::string& name) const;

    // Called after every change, for the scene's pose drivers.
    std::function<void(const Change&)> onChanged;

private:
    void Record(const char* kind, const std::string& name, float v);
    std::unordered_map<std::string, float> values_;
    std::unordered_map<std::string, bool> triggers_;
    std::string state_;
};

}  // namespace nl
