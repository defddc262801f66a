#include "game/progress/BasementPosition.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<BasementPosition> kFields[] = {
    {"b1p", &BasementPosition::Basement1Position, 0},
    {"b1vp", &BasementPosition::Basement1VentPosition, 0},
    {"b2p", &BasementPosition::Basement2Position, 0},
};

void BasementPosition::Awake() { LoadFields(*this, kFields, delete_); }

void BasementPosition::FixedUpdate() { WriteFields(*this, kFields); }

void BasementPosition::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
