/*
 * Puts the player back on one spot at each physics step, overriding his own movement meanwhile.
 */
#include "game/progress/Basement2Position.h"

namespace nl {

void Basement2Position::FixedUpdate() { kVentEndSpot.PlaceAt(PlayerTransform); }

}  // namespace nl
