/*
 * Turns touches, keys and the gamepad shoulder into one held trigger for the weapon. fingers_ and
 * keysHeld_ record the two sources apart, so releasing one keeps the weapon firing while the other
 * still holds.
 */
#include "game/combat/WeaponFireHold.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"
#include "game/combat/WeaponSystem.h"

namespace nl {

bool WeaponFireHold::Pressable() const {
    if (!gameObject->activeInHierarchy()) return false;
    auto* b = gameObject->GetComponent<Button>();
    if (b && !b->interactable) return false;
    // Under a panel (pause, game over) a finger could not reach it, nor can the keys.
    if (auto* ui = scene().FindSystem<UISystem>()) return ui->PressTargetAt(ui->ScreenCenterOf(*gameObject)) == gameObject;
    return true;
}

void WeaponFireHold::Set(bool held) {
    if (!weapon) return;
    if (held) weapon->FireButton();
    else weapon->FireStopButton();
}

void WeaponFireHold::OnPointerDown(int, glm::vec2) {
    if (!Pressable()) return;
    ++fingers_;
    Set(true);
}

void WeaponFireHold::OnPointerUp(int, glm::vec2) {
    if (fingers_ > 0 && --fingers_ == 0 && !keysHeld_) Set(false);
}

// A key already down when the button becomes pressable starts the fire then; once started, the
// hold is not tested against Pressable again until release.
void WeaponFireHold::Update() {
    const Input& in = input();
    bool held = in.GetKey(Key::F) || in.GetKey(Key::MouseLeft) || in.GetButton(GamepadButton::RightShoulder);
    if (held && !keysHeld_ && Pressable()) {
        keysHeld_ = true;
        Set(true);
    } else if (!held && keysHeld_) {
        keysHeld_ = false;
        if (fingers_ == 0) Set(false);
    }
}

// Ends the hold itself, since a button that goes away may get no release, and the weapon's
// atesBool would stay set.
void WeaponFireHold::OnDeactivated() {
    if (fingers_ > 0 || keysHeld_) Set(false);
    fingers_ = 0;
    keysHeld_ = false;
}

}  // namespace nl
