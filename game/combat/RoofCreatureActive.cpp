/*
 * Each door tag maps to one inclusive range of the list: 0 to 1, 2 to 5 and 6 to 10, eleven
 * creatures in all.
 */
#include "game/combat/RoofCreatureActive.h"

#include "game/combat/CreatureList.h"
#include "engine/core/Collider.h"

namespace nl {

void RoofCreatureActive::OnTriggerEnter(Collider& other) {
    auto wave = [&](size_t from, size_t to, GameObject* collider) {
        for (size_t i = from; i <= to; ++i) ShowCreature(Creature, i);
        // Switched off after the creatures are shown, so this trigger does not start its wave
        // again.
        if (collider) collider->SetActive(false);
    };
    if (other.CompareTag("Door3")) wave(0, 1, CreatureTrueCollider1);
    else if (other.CompareTag("Door4")) wave(2, 5, CreatureTrueCollider2);
    else if (other.CompareTag("Door5")) wave(6, 10, CreatureTrueCollider3);
}

}  // namespace nl
