#pragma once
// Switches on a ghost-like creature's hit zones once the player comes near, and itself
// off when the creature dies. The zones stay on after that.
#include <array>

#include "engine/core/Behaviour.h"

namespace nl {

class Collider;
class Zombie;

class ghostsetting : public Behaviour {
public:
    Zombie* zc = nullptr;
    ghostsetting* gss = nullptr;  // this behaviour
    float gorusayarint = 8.0f;
    std::array<Collider*, 7> col{};

    void Update() override;
};

}  // namespace nl
