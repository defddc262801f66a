#pragma once
// The pickups of chapter 8, upper floor (see BulletControl); 1 and 5 lie in its chest.
#include "game/combat/BulletControl.h"

namespace nl {

class UpstairBulletControl : public BulletControl {
public:
    UpstairBulletControl();
    static const Pickup kPickups[7];
};

}  // namespace nl
