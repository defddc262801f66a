/*
 * Loads the graphics level, applies it to effects, engine and buttons, and writes it back from
 * Update. Start loads before it applies, so the stored level is the one that takes effect. The
 * buttons go through Choose, which sets the field and applies it at once; storing waits for the
 * next Update, so it needs the component enabled.
 */
#include "game/shell/GraphicPref.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<GraphicPref> kFields[] = {
    {GraphicPref::kKey, &GraphicPref::GraphicLevel, 2, NewGameReset::Both, {}, 0, 2},  // low, medium, high
};

void GraphicPref::Start() {
    LoadFields(*this, kFields, delete_);
    ApplyLevel(GraphicLevel);
    StartRoutine(scriptoffIE(), "scriptoffIE");
}

void GraphicPref::Update() { WriteFields(*this, kFields); }

Routine GraphicPref::scriptoffIE() {
    co_await Wait(0.1);
    if (gps) gps->enabled = false;
}

void GraphicPref::ApplyLevel(int level) {
    if (level < 0 || level > 2) return;
    for (ScreenEffect* e : FastSSAOScript)
        if (e) e->enabled = level == 2;
    // Without an owning object the preset stays as it is, while effects and buttons still follow
    // the level.
    if (gameObject) engine().qualityLevel = level == 0 ? 0 : 1;
    // The array isn't in level order: level 0 disables element 2, level 1 element 0.
    Button* medium = GraphicButtons[0];
    Button* high = GraphicButtons[1];
    Button* low = GraphicButtons[2];
    if (low) low->interactable = level != 0;
    if (medium) medium->interactable = level != 1;
    if (high) high->interactable = level != 2;
}

void GraphicPref::Choose(int level) {
    GraphicLevel = level;
    ApplyLevel(level);
    if (SesKaynak) SesKaynak->PlayOneShot(click);
}

void GraphicPref::LowButton() { Choose(0); }
void GraphicPref::MediumButton() { Choose(1); }
void GraphicPref::HightButton() { Choose(2); }

}  // namespace nl
