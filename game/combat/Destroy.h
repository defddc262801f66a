#pragma once
// Removes a short-lived effect object `DestroyF` seconds after it starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class Destroy : public Behaviour {
public:
    float DestroyF = 2.0f;

    void Start() override;
    Routine DestroyIE();
};

}  // namespace nl
