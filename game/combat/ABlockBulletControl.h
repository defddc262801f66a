#pragma once
// The pickups of chapter 3, Block A (see BulletControl).
#include "game/combat/BulletControl.h"

namespace nl {

class ABlockBulletControl : public BulletControl {
public:
    ABlockBulletControl();
    static const Pickup kPickups[7];
};

}  // namespace nl
