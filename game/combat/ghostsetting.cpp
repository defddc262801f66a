#include "game/combat/ghostsetting.h"

#include "engine/core/Collider.h"
#include "game/combat/Zombie.h"

namespace nl {

void ghostsetting::Update() {
    if (!zc) return;
    // A dead ghost's zones stay off: switched on again they would hurt a player who
    // touches the corpse.
    if (zc->mesafe < gorusayarint && zc->Healt > 0.0f)
        for (Collider* c : col)
            if (c) c->enabled = true;
    if (zc->Healt <= 0.0f && gss) gss->enabled = false;
}

}  // namespace nl
