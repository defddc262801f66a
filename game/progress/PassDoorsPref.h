#pragma once
// The five basement cell doors opened. Loaded when the scene starts and written every
// frame while enabled; the basement's start routine switches it off. A moment after the
// scene starts, the doors opened before stand open again.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;

class PassDoorsPref : public Behaviour {
public:
    int Door320 = 0;  // "320"
    int Door203 = 0;  // "203"
    int Door303 = 0;  // "303"
    int Door023 = 0;  // "023"
    int Door032 = 0;  // "032"

    // The cell doors' animators, bool "pdo" opens them.
    Animator* door320Anim = nullptr;
    Animator* Door203Anim = nullptr;
    Animator* Door303Anim = nullptr;
    Animator* Door023Anim = nullptr;
    Animator* Door032Anim = nullptr;

    bool delete_ = false;  // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine passDoorStartIE();

    // New Game (plus false) and New Game +: the fields back as their table says.
    void NewGame(bool plus);
};

}  // namespace nl
