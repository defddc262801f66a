#pragma once
// The school-entrance chapter "2SchoolExitor", on the player object. Its story comes with
// the chapter's own level; what other behaviours already read of it is here.
#include "engine/core/Behaviour.h"

namespace nl {

class Exitor : public Behaviour {
public:
    bool backdordoorSoruIsaretibool = false;  // the back-door keypad has been looked at: the hint gives its code
};

}  // namespace nl
