/*
 * Alternates clean stretches with short bursts of scattered bands, timed and placed by a small
 * random generator of its own.
 */
#include "game/chapters/exitor/TvGlitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace nl {

unsigned TvGlitch::Next() {
    // The low 8 bits are dropped because in such a generator they repeat soonest.
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_ >> 8;
}

void TvGlitch::Update() {
    const double now = time().time;
    if (now < next_) return;
    // A burst every so often: most frames the tape runs clean.
    const bool burst = Next() % 5 == 0;
    // A burst lasts 0.06 s, a clean stretch 0.25 to 1.24 s, with about one draw in five being a
    // burst.
    next_ = now + (burst ? 0.06 : 0.25 + double(Next() % 100) / 100.0);
    for (GameObject* b : bands) {
        if (!b) continue;
        const bool on = burst && Next() % 2 == 0;
        b->SetActive(on);
        if (!on) continue;
        if (auto* r = b->GetComponent<RectTransform>()) r->anchoredPosition.y = -float(Next() % unsigned(height));
    }
}

}  // namespace nl
