#pragma once
// The second basement "6Basement2", on the player object. Its story comes with the
// chapter's own level; what other behaviours already read of it is here.
#include "engine/core/Behaviour.h"

namespace nl {

class Basement2 : public Behaviour {
public:
    bool Door2Bool = false;       // through the vent into the room beyond
    bool OilCanFullBool = false;  // the gas can has been filled at the barrels
};

}  // namespace nl
