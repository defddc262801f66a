#include "game/progress/BasementPosition.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<BasementPosition> kFields[] = {
    Flag("b1p", &BasementPosition::Basement1Position),
    Flag("b1vp", &BasementPosition::Basement1VentPosition),
    Flag("b2p", &BasementPosition::Basement2Position),
};

void BasementPosition::Awake() { LoadFields(*this, kFields, delete_); }

void BasementPosition::FixedUpdate() { WriteFields(*this, kFields); }

void BasementPosition::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
