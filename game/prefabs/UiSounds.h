#pragma once
// Sounds of the menus and panels, made in code once and shared by every scene.
namespace nl {

struct AudioClip;

class UiSounds {
public:
    // A short click for button presses (clip name "click").
    static const AudioClip* Click();
};

}  // namespace nl
