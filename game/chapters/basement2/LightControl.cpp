/*
 * Matches the tag of each collider entered to switch FlashLight; entering the same zone again
 * repeats the same state.
 */
#include "game/chapters/basement2/LightControl.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace nl {

void LightControl::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Door1")) Show(FlashLight, true);
    if (other.CompareTag("Door2")) Show(FlashLight, false);
}

}  // namespace nl
