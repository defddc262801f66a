#pragma once
// Marks the object that holds the graphics settings of a panel. No fields, no logic.
#include "engine/core/Behaviour.h"

namespace nl {

class GraphicSetting : public Behaviour {};

}  // namespace nl
