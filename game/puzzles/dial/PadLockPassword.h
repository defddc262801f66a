#pragma once
// The combination of the upper floor's dial padlock and what its opening does: while the
// dials show it, the shackle springs ("plo"), the chapter is told (`opened`), the
// note's picture on the panel goes, the dials go dark, and the first time the "Genius"
// achievement is given when the scene allows it.
#include <array>
#include <functional>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class Basarimlar;
class GameObject;
class MoveRuller;

class PadLockPassword : public Behaviour {
public:
    MoveRuller* _moveRull = nullptr;
    std::array<int, 4> _numberPassword{};
    Animator* PadLockAnim = nullptr;  // bool "plo" opens the shackle
    std::function<void()> opened;  // the chapter's answer to the open padlock (every frame it shows)
    GameObject* PasswordPageImage = nullptr;
    Basarimlar* bs = nullptr;
    bool basarimControlBool = false;  // authored: solving gives the Genius achievement

    // Called by the dials every frame while the close-up is open.
    void Password();
    Routine basarimie();
};

}  // namespace nl
