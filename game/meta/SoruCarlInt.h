#pragma once
// How far Carl has led the cameraman through Block A, for the hint: 0 when the scene
// starts, then 1 and 2 as Carl moves on.
#include "engine/core/Behaviour.h"

namespace nl {

class SoruCarlInt : public Behaviour {
public:
    int CameraSoruInt = 0;
};

}  // namespace nl
