#pragma once
// The pickups of chapter 2, school entrance (see BulletControl).
#include "game/combat/BulletControl.h"

namespace nl {

class ExitorBullutControl : public BulletControl {
public:
    ExitorBullutControl();
    static const Pickup kPickups[3];
};

}  // namespace nl
