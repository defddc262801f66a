#include "game/progress/BasementPosition.h"

#include "engine/core/Settings.h"

namespace nl {

void BasementPosition::Awake() {
    if (delete_) settings().DeleteAll();
    Basement1Position = settings().GetInt("b1p", 0);
    Basement1VentPosition = settings().GetInt("b1vp", 0);
    Basement2Position = settings().GetInt("b2p", 0);
}

void BasementPosition::FixedUpdate() {
    settings().SetInt("b1p", Basement1Position);
    settings().SetInt("b1vp", Basement1VentPosition);
    settings().SetInt("b2p", Basement2Position);
}

}  // namespace nl
