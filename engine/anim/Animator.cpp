/*
 * Keeps named parameters and triggers, and logs changes in history. Setters store the value first
 * and then call Record, so an onChanged handler already reads the new state. Bools, ints and
 * floats share one float map, while triggers have their own.
 */
#include "engine/anim/Animator.h"

namespace nl {

void Animator::Record(const char* kind, const std::string& name, float v) {
    history.push_back({kind, name, v});
    if (onChanged) onChanged(history.back());
}

void Animator::SetBool(const std::string& n, bool v) {
    values_[n] = v ? 1.0f : 0.0f;
    Record("bool", n, v ? 1.0f : 0.0f);
}
void Animator::SetTrigger(const std::string& n) {
    triggers_[n] = true;
    Record("trigger", n, 1.0f);
}
// Clears without a history entry or an onChanged call.
void Animator::ResetTrigger(const std::string& n) { triggers_[n] = false; }
void Animator::SetFloat(const std::string& n, float v) {
    values_[n] = v;
    Record("float", n, v);
}
void Animator::SetInteger(const std::string& n, int v) {
    // Float storage is exact for whole numbers only up to 16777216; 16777217 reads back as
    // 16777216.
    values_[n] = float(v);
    Record("int", n, float(v));
}
void Animator::Play(const std::string& s) {
    state_ = s;
    Record("play", s, 0.0f);
}

bool Animator::GetBool(const std::string& n) const {
    auto it = values_.find(n);
    return it != values_.end() && it->second != 0.0f;
}
float Animator::GetFloat(const std::string& n) const {
    auto it = values_.find(n);
    return it == values_.end() ? 0.0f : it->second;
}
// Truncates toward zero: a float set to 2.9 reads as 2.
int Animator::GetInteger(const std::string& n) const { return int(GetFloat(n)); }
bool Animator::TriggerSet(const std::string& n) const {
    auto it = triggers_.find(n);
    return it != triggers_.end() && it->second;
}
bool Animator::ConsumeTrigger(const std::string& n) {
    auto it = triggers_.find(n);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}
size_t Animator::Count(const std::string& n) const {
    size_t c = 0;
    // Matches on name alone, so a bool and a played state of the same name are counted together.
    for (auto& h : history) c += h.name == n;
    return c;
}

}  // namespace nl
