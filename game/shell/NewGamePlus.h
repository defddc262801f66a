#pragma once
// Whether New Game + is unlocked (after a roof ending). Loaded when the scene starts and
// written every frame while enabled: its first second, and from a roof ending on.
#include "engine/core/Behaviour.h"

namespace nl {

class NewGamePlus : public Behaviour {
public:
    int NewGamePlusInt = 0;  // "ngp"
    NewGamePlus* ngps = nullptr;  // the store newgameplusIE switches off (this one)
    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine newgameplusIE();
};

}  // namespace nl
