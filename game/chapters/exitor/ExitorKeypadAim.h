#pragma once
// On the keypad's aim collider along the view: hands the zones of the back door's keypad
// keys it points into to the chapter, which keeps the keypad with its other zones.
#include "engine/core/Behaviour.h"

namespace nl {

class Exitor;

class ExitorKeypadAim : public Behaviour {
public:
    Exitor* es = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace nl
