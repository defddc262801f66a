#pragma once
// The graphics level (0 low, 1 medium, 2 high) under "gl". Applied when the scene starts
// and by the three graphics buttons: ambient occlusion only at high, engine quality preset
// 0 at low and 1 otherwise, and the button of the current level made non-interactable.
// Writes the level every frame while enabled; it switches itself off after 0.1 s and is
// switched on again by the menu's settings panel and by the pause menu.
#include <array>

#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class Button;
class ScreenEffect;
struct AudioClip;

class GraphicPref : public Behaviour {
public:
    int GraphicLevel = 2;
    // Element 0 the medium button, 1 the high button, 2 the low button.
    std::array<Button*, 3> GraphicButtons{};
    // Ambient-occlusion effects of the scene's cameras; on only at high level.
    std::array<ScreenEffect*, 5> FastSSAOScript{};
    GraphicPref* gps = nullptr;  // the store the switch-off routine disables (this one)
    bool delete_ = false;        // authored `delete`: erase every stored setting at scene start
    AudioSource* SesKaynak = nullptr;
    const AudioClip* click = nullptr;

    static constexpr const char* kKey = "gl";

    void Start() override;
    void Update() override;

    void LowButton();
    void MediumButton();
    void HightButton();

    // Effects, quality preset and button states of a level; other values change nothing.
    void ApplyLevel(int level);

private:
    Routine scriptoffIE();
    void Choose(int level);
};

}  // namespace nl
