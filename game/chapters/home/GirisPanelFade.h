#pragma once
// The opening panel's animation on "gp": out of the dark the title comes up, holds and
// sinks again, and at the end of the panel's time the black gives way to the toilet,
// where the flush cut scene is already running.
#include "engine/anim/AnimatedComponent.h"

namespace nl {

class Animator;
class Image;
class Text;

class GirisPanelFade : public AnimatedComponent {
public:
    Animator* animator = nullptr;
    Image* backdrop = nullptr;
    Text* title = nullptr;
    float seconds = 12.5f;  // the panel's time; the backdrop clears over its last 1.5 s

    void Advance(double dt) override;
    double elapsed() const { return elapsed_; }

private:
    double elapsed_ = 0;
};

}  // namespace nl
