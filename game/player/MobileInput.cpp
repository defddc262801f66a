#include "game/player/MobileInput.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"

namespace nl {

void MobileInput::FixedUpdate() {
    auto* cc = gameObject->GetComponent<CharacterControl>();
    if (!cc || !joyStick) return;
    cc->RunAxis = glm::vec2(joyStick->InputDirection.x, joyStick->InputDirection.y);
}

void MobileInput::LateUpdate() {
    auto* cc = gameObject->GetComponent<CharacterControl>();
    if (!cc) return;
    // Switched off mid-stride (a cut scene, a panel), the body would keep its footstep loop
    // and walking animations going for as long as it stands frozen.
    if (!cc->enabled && bodyWasOn_) cc->StandStill();
    bodyWasOn_ = cc->enabled;
    if (!TouchField) return;
    // Paused (time scale 0), the view stays where it is.
    cc->LookAxis = time().timeScale > 0 ? TouchField->TouchDist : glm::vec2(0.0f);
}

}  // namespace nl
