#pragma once
// The pickups of chapter 5, basement (see BulletControl).
#include "game/combat/BulletControl.h"

namespace nl {

class BasementBulletControl : public BulletControl {
public:
    BasementBulletControl();
    static const Pickup kPickups[6];
};

}  // namespace nl
