#pragma once
// The pickups of chapter 10, roof (see BulletControl).
#include "game/combat/BulletControl.h"

namespace nl {

class RoofBulletControl : public BulletControl {
public:
    RoofBulletControl();
    static const Pickup kPickups[7];
};

}  // namespace nl
