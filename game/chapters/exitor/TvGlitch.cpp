#include "game/chapters/exitor/TvGlitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ComfortPref.h"

namespace nl {

unsigned TvGlitch::Next() {
    // The low 8 bits are dropped because in such a generator they repeat soonest.
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
}

void TvGlitch::Update() {
    const double now = time().time;
    if (now < next_) return;
    // A burst every so often: most frames the tape runs clean. Calm (the player's reduced
    // flashing): a third as often, one band in four, held five times as long.
    const bool calm = ComfortValues::Read(settings()).reduceFlashing == 1;
    const bool burst = Next() % (calm ? 15 : 5) == 0;
    next_ = now + (burst ? (calm ? 0.3 : 0.06) : 0.25 + double(Next() % 100) / 100.0);
    for (GameObject* b : bands) {
        if (!b) continue;
        const bool on = burst && Next() % (calm ? 4 : 2) == 0;
        b->SetActive(on);
        if (!on) continue;
        if (auto* r = b->GetComponent<RectTransform>()) r->anchoredPosition.y = -float(Next() % unsigned(height));
    }
}

}  // namespace nl
