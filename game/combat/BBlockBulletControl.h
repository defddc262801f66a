#pragma once
// The pickups of chapter 4, Block B (see BulletControl).
#include "game/combat/BulletControl.h"

namespace nl {

class BBlockBulletControl : public BulletControl {
public:
    BBlockBulletControl();
    static const Pickup kPickups[7];
};

}  // namespace nl
