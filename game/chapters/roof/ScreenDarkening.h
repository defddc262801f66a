#pragma once
// A black screen panel of the finale: from the moment it is shown it darkens over
// `fadeIn` seconds and stays dark; while its animator's bool "Parvex" is set it is a faint
// instead: dark for `hold` seconds, then it clears again over `fadeOut` seconds.
#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class Image;

class ScreenDarkening : public Behaviour {
public:
    Image* panel = nullptr;
    Animator* anim = nullptr;
    float fadeIn = 3.0f;
    float hold = 5.0f;
    float fadeOut = 4.0f;

    void Update() override;

    // The panel's darkness, 0 clear to 1 black, `t` seconds after it was shown.
    static float Darkness(double t, bool faint, float fadeIn, float hold, float fadeOut);

private:
    double shownFor_ = 0.0;
};

}  // namespace nl
