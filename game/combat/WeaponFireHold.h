#pragma once
// A firearm's attack button held down: a finger on it, F, the mouse's left button while
// the look holds the mouse, or the gamepad's right shoulder keeps the weapon firing at its
// interval; letting go (or the button going away) stops it.
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace nl {

class WeaponSystem;

class WeaponFireHold : public Behaviour, public PointerHandler {
public:
    WeaponSystem* weapon = nullptr;

    void OnPointerDown(int pointerId, glm::vec2 canvasPos) override;
    void OnPointerUp(int pointerId, glm::vec2 canvasPos) override;
    void Update() override;
    void OnDeactivated() override;

private:
    bool Pressable() const;
    void Set(bool held);
    int fingers_ = 0;
    bool keysHeld_ = false;
};

}  // namespace nl
