/*
 * Answers only the player's touch; other colliders change nothing, and a ghost with no creature
 * bound just skips the last step.
 */
#include "game/combat/BlackGhost.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "game/combat/Zombie.h"

namespace nl {

void BlackGhost::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("Player")) return;
    Show(GhostFalse, false);
    Show(ScreamSound, false);
    Show(BloodEffeckt, true);
    if (zs) zs->Healt = 0;
}

}  // namespace nl
