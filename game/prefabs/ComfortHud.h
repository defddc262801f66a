#pragma once
// Lays the HUD out by the comfort options, every frame (a change in the settings panel
// shows at once):
// - the touch controls (stick, crouch, medkit, weapon buttons, the action place with its
//   caption) at 0.8, 1 or 1.15 times their size, scaled from their corner of the screen so
//   the gaps between them grow with them (the action button in its place), at the chosen opacity, and for a left-handed
//   player mirrored: the stick on the right, the action and weapon buttons on the left
//   (the look area follows to the other side);
// - the subtitle line at the chosen size on a plate of the chosen opacity, in the band
//   above the cut scenes' letterbox bar and as wide as the controls shown beside it leave
//   it (while a cut scene hides the controls it has the whole width), so a larger line
//   takes room from neither; while the player aims at a keypad's keys it goes to the top
//   edge instead, leaving the keys round the crosshair free.
// What another behaviour writes to one of these (a size, a font, a colour) becomes the new
// base that the options scale.
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "game/shell/ComfortPref.h"

namespace nl {

class GameObject;
class Graphic;
class RectTransform;
class Text;

class ComfortHud : public Behaviour {
public:
    // Touch controls on the left of the screen in the usual layout (the stick and its
    // crouch and medkit buttons), and on the right (the weapon buttons, the action place).
    std::vector<GameObject*> leftControls;
    std::vector<GameObject*> rightControls;
    GameObject* actionLabel = nullptr;  // the action's caption plate: goes with the action place
    GameObject* actionPlace = nullptr;
    GameObject* lookArea = nullptr;
    GameObject* joyStick = nullptr;
    GameObject* subtitleBacking = nullptr;
    Text* subtitle = nullptr;
    // Whether an aim into a lock's close-up meets its keys (a keypad's): while one does, they
    // stand round the crosshair, from about a third of the screen's height to two thirds,
    // and the subtitle line moves to the top edge, no taller than the usual size's, to
    // leave every key free.
    std::vector<std::function<bool()>> closeUps;
    static constexpr float kCloseUpTop = 20.0f;  // reference units from the top

    // Size factors of the three touch sizes; subtitle font sizes (and the smallest a long
    // line may shrink to) of the three subtitle sizes.
    static constexpr float kTouchScale[3] = {0.8f, 1.0f, 1.15f};
    static constexpr float kSubtitleFont[3] = {34.0f, 42.0f, 52.0f};
    static constexpr float kSubtitleMinFont[3] = {22.0f, 24.0f, 46.0f};
    static constexpr float kSubtitleHeight[3] = {130.0f, 160.0f, 250.0f};
    static constexpr float kActionCaptionGap = 10.0f;  // between the action button and its caption above
    static constexpr float kLargeBandWidth = 770.0f;  // the band a 16:9 screen leaves the usual controls
    static constexpr float kLetterboxBar = 140.0f;  // the cut scenes' bars, reference units
    // The plate reaches a little beyond the lines' box: this much room keeps it off the bar.
    static constexpr float kPlateClearance = 15.0f;

    void LateUpdate() override;

private:
    // A value this behaviour scales: the base it was given and what it last wrote.
    template <class T>
    struct Tracked {
        T base{};
        T written{};
        bool known = false;
        T Next(T current, auto f) {
            if (!known || current != written) base = current;
            known = true;
            written = f(base);
            return written;
        }
    };
    struct Place {
        struct Box {
            glm::vec2 anchorMin, anchorMax, position, size;
            bool operator==(const Box&) const = default;
        };
        Box base{}, written{};
        bool known = false;
        Tracked<glm::vec2> size;  // the stick's knob: its size only
    };
    struct Look {
        float scale = 1.0f;
        float opacity = 1.0f;
        bool mirror = false;
    };
    // Lays out `o` and what it holds: mirrored for a left-handed player, and, inside a
    // touch control, scaled (its own distance from the corner too when `root`) and faded.
    void Lay(GameObject* o, const Look& look, float scale, float opacity, bool root);
    void Fade(GameObject* o, float opacity);
    void LaySubtitle(const ComfortValues& v);
    void KeepActionClear(const Look& look);

    std::unordered_map<RectTransform*, Place> places_;
    std::unordered_map<Text*, Tracked<float>> fonts_;
    std::unordered_map<Graphic*, Tracked<float>> alphas_;
    std::unordered_map<Text*, Tracked<TextAlign>> aligns_;
};

}  // namespace nl
