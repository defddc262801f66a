#pragma once
// The pickups of chapter 6, basement part 2 (see BulletControl).
#include "game/combat/BulletControl.h"

namespace nl {

class Basement2BulletControl : public BulletControl {
public:
    Basement2BulletControl();
    static const Pickup kPickups[7];
};

}  // namespace nl
