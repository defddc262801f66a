#pragma once
// An empty marker on the stairs: no fields, no logic.
#include "engine/core/Behaviour.h"

namespace nl {

class stairActive : public Behaviour {};

}  // namespace nl
